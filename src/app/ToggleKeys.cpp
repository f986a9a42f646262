#include "app/ToggleKeys.h"

#include "app/InputFlags.h"

#include <GLFW/glfw3.h>

namespace {

const Toggle toggles[] = {
    {GLFW_KEY_F1, &soundEnabled, "[sound activated]", "[sound deactivated]"},
    {GLFW_KEY_F2, &showFps, "[fps count activated]", "[fps count deactivated]"},
    {GLFW_KEY_F3, &wireframe, "[wireframe mode activated]", "[wireframe mode deactivated]"},
    {GLFW_KEY_F4, &nearestSampling, "[sampling quality set to nearest neighbour]",
     "[sampling quality set to bilinear]"},
    {GLFW_KEY_F5, &automaticScale, "[render scale set to automatic]",
     "[render scale set to full resolution]"},
    {GLFW_KEY_F6, &godMode, "[god mode activated]", "[god mode deactivated]"},
    {GLFW_KEY_F7, &shadowsEnabled, "[shadow mapping activated]", "[shadow mapping deactivated]"},
    {GLFW_KEY_F8, &cullingEnabled, "[Culling activated]", "[Culling deactivated]"},
    {GLFW_KEY_F9, &transparencyEnabled, "[transparency activated]", "[transparency deactivated]"},
};

}  // namespace

std::span<const Toggle> ToggleKeys::table() { return toggles; }

bool* ToggleKeys::toggle(int key, int action, std::ostream& out) {
    if (action != GLFW_PRESS) {
        return nullptr;
    }
    for (const Toggle& toggle : table()) {
        if (toggle.key == key) {
            out << (*toggle.flag ? toggle.messageWhenSet : toggle.messageWhenClear) << std::endl;
            *toggle.flag = !*toggle.flag;
            return toggle.flag;
        }
    }
    return nullptr;
}
