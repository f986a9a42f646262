#include "app/ToggleKeys.h"

#include "app/Game.h"

#include <GLFW/glfw3.h>

namespace {

const Toggle toggles[] = {
    {GLFW_KEY_F1, &Controls::soundEnabled, "[sound activated]", "[sound deactivated]", &Game::applySound},
    {GLFW_KEY_F2, &Controls::showFps, "[fps count activated]", "[fps count deactivated]", nullptr},
    {GLFW_KEY_F3, &Controls::wireframe, "[wireframe mode activated]", "[wireframe mode deactivated]", nullptr},
    {GLFW_KEY_F4, &Controls::nearestSampling, "[sampling quality set to nearest neighbour]",
     "[sampling quality set to bilinear]", &Game::applySampling},
    {GLFW_KEY_F5, &Controls::automaticScale, "[render scale set to automatic]",
     "[render scale set to full resolution]", nullptr},
    {GLFW_KEY_F6, &Controls::godMode, "[god mode activated]", "[god mode deactivated]", nullptr},
    {GLFW_KEY_F7, &Controls::shadowsEnabled, "[shadow mapping activated]", "[shadow mapping deactivated]",
     nullptr},
    {GLFW_KEY_F8, &Controls::cullingEnabled, "[Culling activated]", "[Culling deactivated]", nullptr},
    {GLFW_KEY_F9, &Controls::transparencyEnabled, "[transparency activated]", "[transparency deactivated]",
     nullptr},
    {GLFW_KEY_F11, &Controls::fullscreen, "[full screen activated]", "[full screen deactivated]",
     &Game::applyFullscreen},
};

}  // namespace

std::span<const Toggle> ToggleKeys::table() { return toggles; }

const Toggle* ToggleKeys::toggle(int key, int action, Controls& controls, std::ostream& out) {
    if (action != GLFW_PRESS) return nullptr;
    for (const Toggle& toggle : table()) {
        if (toggle.key != key) continue;
        bool& flag = controls.*toggle.flag;
        out << (flag ? toggle.messageWhenSet : toggle.messageWhenClear) << std::endl;
        flag = !flag;
        return &toggle;
    }
    return nullptr;
}
