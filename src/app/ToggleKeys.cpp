#include "app/ToggleKeys.h"

#include "app/Game.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Toggle toggles[] = {
    {Action::sound, &Switches::sound, "sound", "[sound activated]", "[sound deactivated]", "F1", "sound on or off",
     &Game::applySound},
    {Action::frameRate, &Switches::showFps, nullptr, "[fps count activated]", "[fps count deactivated]", "F2",
     "print the frame rate", nullptr},
    {Action::wireframe, &Switches::wireframe, "wireframe", "[wireframe mode activated]", "[wireframe mode deactivated]",
     "F3", "wireframe", nullptr},
    {Action::sampling, &Switches::nearestSampling, "nearest_sampling", "[sampling quality set to nearest neighbour]",
     "[sampling quality set to bilinear]", "F4", "nearest or bilinear texture sampling", &Game::applySampling},
    {Action::renderScale, &Switches::automaticScale, "automatic_render_scale", "[render scale set to automatic]",
     "[render scale set to full resolution]", "F5", "automatic or full render scale", &Game::applyRenderScale},
    {Action::godMode, &Switches::godMode, nullptr, "[god mode activated]", "[god mode deactivated]", "F6",
     "god mode: fly, and the animals do no harm", nullptr},
    {Action::shadows, &Switches::shadows, "shadows", "[shadow mapping activated]", "[shadow mapping deactivated]", "F7",
     "shadows", nullptr},
    {Action::culling, &Switches::culling, "culling", "[Culling activated]", "[Culling deactivated]", "F8", "culling",
     nullptr},
    {Action::transparency, &Switches::transparency, "transparency", "[transparency activated]",
     "[transparency deactivated]", "F9", "transparency", nullptr},
    {Action::fullscreen, &Switches::fullscreen, "fullscreen", "[full screen activated]", "[full screen deactivated]",
     "F11, Alt+Enter", "full screen or a window", &Game::applyFullscreen},
};

// The rows the state file keeps, gathered once.
std::vector<KeptSwitch> gatherKept() {
    std::vector<KeptSwitch> kept;
    for (const Toggle& toggle : toggles) {
        if (toggle.stateKey != nullptr) kept.push_back({toggle.stateKey, toggle.flag});
    }
    return kept;
}

// The width of the key's column in --help; a longer name is followed by two spaces.
constexpr std::size_t helpKeyColumn = 14;

}  // namespace

std::span<const Toggle> ToggleKeys::table() { return toggles; }

const Toggle* ToggleKeys::toggle(InputCode input, int action, const Bindings& bindings, Switches& switches,
                                 std::ostream& out) {
    if (action != GLFW_PRESS) return nullptr;
    for (const Toggle& toggle : table()) {
        if (bindings.of(toggle.action) != input) continue;
        bool& flag = switches.*toggle.flag;
        out << (flag ? toggle.messageWhenSet : toggle.messageWhenClear) << std::endl;
        flag = !flag;
        return &toggle;
    }
    return nullptr;
}

std::span<const KeptSwitch> ToggleKeys::kept() {
    static const std::vector<KeptSwitch> rows = gatherKept();
    return rows;
}

void ToggleKeys::printHelp(std::ostream& out) {
    for (const Toggle& toggle : table()) {
        std::string name = toggle.keyName;
        name.resize(std::max(name.size() + 2, helpKeyColumn), ' ');
        out << "  " << name << toggle.help << "\n";
    }
}
