#include "app/ToggleKeys.h"

#include "app/Game.h"
#include "input/InputNames.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Toggle toggles[] = {
    {Action::sound, &Switches::sound, "sound", "[sound activated]", "[sound deactivated]", "sound on or off", 0,
     &Game::applySound},
    {Action::frameRate, &Switches::showFps, nullptr, "[fps count activated]", "[fps count deactivated]",
     "print the frame rate", 0, nullptr},
    {Action::wireframe, &Switches::wireframe, "wireframe", "[wireframe mode activated]", "[wireframe mode deactivated]",
     "wireframe", 0, nullptr},
    {Action::sampling, &Switches::nearestSampling, "nearest_sampling", "[sampling quality set to nearest neighbour]",
     "[sampling quality set to bilinear]", "nearest or bilinear texture sampling", 0, &Game::applySampling},
    {Action::renderScale, &Switches::automaticScale, "automatic_render_scale", "[render scale set to automatic]",
     "[render scale set to full resolution]", "automatic or full render scale", 0, nullptr},
    {Action::godMode, &Switches::godMode, nullptr, "[god mode activated]", "[god mode deactivated]",
     "god mode: fly, and the animals do no harm", 0, nullptr},
    {Action::shadows, &Switches::shadows, "shadows", "[shadow mapping activated]", "[shadow mapping deactivated]",
     "shadows", 0, nullptr},
    {Action::culling, &Switches::culling, "culling", "[Culling activated]", "[Culling deactivated]", "culling", 0,
     nullptr},
    {Action::transparency, &Switches::transparency, "transparency", "[transparency activated]",
     "[transparency deactivated]", "transparency", 0, nullptr},
    {Action::fullscreen, &Switches::fullscreen, "fullscreen", "[full screen activated]", "[full screen deactivated]",
     "full screen or a window", GLFW_KEY_ENTER, &Game::applyFullscreen},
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

const Toggle* ToggleKeys::withAlt(int key) {
    const auto found = std::find_if(std::begin(toggles), std::end(toggles),
                                    [key](const Toggle& toggle) { return toggle.altKey != 0 && toggle.altKey == key; });
    return found != std::end(toggles) ? found : nullptr;
}

void ToggleKeys::printHelp(std::ostream& out) {
    for (const Toggle& toggle : table()) {
        std::string name = InputNames::fileName(Bindings::row(toggle.action).fallback);
        if (toggle.altKey != 0) name += ", Alt+" + InputNames::fileName({InputCode::Device::key, toggle.altKey});
        name.resize(std::max(name.size() + 2, helpKeyColumn), ' ');
        out << "  " << name << toggle.help << "\n";
    }
}
