#include "app/ToggleKeys.h"

#include "app/Game.h"
#include "language/Translate.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Toggle toggles[] = {
    {Action::sound, &Switches::sound, "sound", N_("[sound activated]"), N_("[sound deactivated]"), "F1",
     N_("sound on or off"), &Game::applySound},
    {Action::frameRate, &Switches::showFps, nullptr, N_("[fps count activated]"), N_("[fps count deactivated]"), "F2",
     N_("print the frame rate"), nullptr},
    {Action::wireframe, &Switches::wireframe, "wireframe", N_("[wireframe mode activated]"),
     N_("[wireframe mode deactivated]"), "F3", N_("wireframe"), nullptr},
    {Action::sampling, &Switches::nearestSampling, "nearest_sampling",
     N_("[sampling quality set to nearest neighbour]"), N_("[sampling quality set to bilinear]"), "F4",
     N_("nearest or bilinear texture sampling"), &Game::applySampling},
    {Action::renderScale, &Switches::automaticScale, "automatic_render_scale", N_("[render scale set to automatic]"),
     N_("[render scale set to full resolution]"), "F5", N_("automatic or full render scale"), nullptr},
    {Action::godMode, &Switches::godMode, nullptr, N_("[god mode activated]"), N_("[god mode deactivated]"), "F6",
     N_("god mode: fly, and the animals do no harm"), nullptr},
    {Action::shadows, &Switches::shadows, "shadows", N_("[shadow mapping activated]"),
     N_("[shadow mapping deactivated]"), "F7", N_("shadows"), nullptr},
    {Action::culling, &Switches::culling, "culling", N_("[Culling activated]"), N_("[Culling deactivated]"), "F8",
     N_("culling"), nullptr},
    {Action::transparency, &Switches::transparency, "transparency", N_("[transparency activated]"),
     N_("[transparency deactivated]"), "F9", N_("transparency"), nullptr},
    {Action::fullscreen, &Switches::fullscreen, "fullscreen", N_("[full screen activated]"),
     N_("[full screen deactivated]"), "F11, Alt+Enter", N_("full screen or a window"), &Game::applyFullscreen},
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
        out << tr(flag ? toggle.messageWhenSet : toggle.messageWhenClear) << std::endl;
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
        out << "  " << name << tr(toggle.help) << "\n";
    }
}
