/*
 * Drives the switches from one constant table whose rows tie an action to a flag, its messages,
 * its help text and an optional effect. A press goes through toggle, which finds the row by the
 * current bindings, reports and flips the flag, then returns the row; the effect is not run here,
 * so that is left to the caller. The same rows supply the state file's list and the help lines.
 * Their texts are stored untranslated and go through tr when printed.
 */
#include "app/ToggleKeys.h"

#include "app/Game.h"
#include "input/InputNames.h"
#include "language/Translate.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Toggle toggles[] = {
    {Action::sound, &Switches::sound, "sound", N_("[sound activated]"), N_("[sound deactivated]"),
     N_("sound on or off"), 0, &Game::applySound},
    {Action::frameRate, &Switches::showFps, nullptr, N_("[fps count activated]"), N_("[fps count deactivated]"),
     N_("print the frame rate"), 0, nullptr},
    {Action::wireframe, &Switches::wireframe, "wireframe", N_("[wireframe mode activated]"),
     N_("[wireframe mode deactivated]"), N_("wireframe"), 0, nullptr},
    {Action::sampling, &Switches::nearestSampling, "nearest_sampling",
     N_("[sampling quality set to nearest neighbour]"), N_("[sampling quality set to bilinear]"),
     N_("nearest or bilinear texture sampling"), 0, &Game::applySampling},
    {Action::renderScale, &Settings::automaticScale, nullptr, N_("[render scale set to automatic]"),
     N_("[render scale set to full resolution]"), N_("automatic or full render scale"), 0, &Game::applyRenderScale},
    {Action::godMode, &Switches::godMode, nullptr, N_("[god mode activated]"), N_("[god mode deactivated]"),
     N_("god mode: fly, and the animals do no harm"), 0, nullptr},
    {Action::shadows, &Switches::shadows, "shadows", N_("[shadow mapping activated]"),
     N_("[shadow mapping deactivated]"), N_("shadows"), 0, nullptr},
    {Action::culling, &Switches::culling, "culling", N_("[Culling activated]"), N_("[Culling deactivated]"),
     N_("culling"), 0, nullptr},
    {Action::transparency, &Switches::transparency, "transparency", N_("[transparency activated]"),
     N_("[transparency deactivated]"), N_("transparency"), 0, nullptr},
    {Action::fullscreen, &Settings::fullscreen, nullptr, N_("[full screen activated]"),
     N_("[full screen deactivated]"), N_("full screen or a window"), GLFW_KEY_ENTER, &Game::applyFullscreen},
};

// The rows the state file keeps, gathered once; the settings file keeps the
// settings' own.
std::vector<KeptSwitch> gatherKept() {
    std::vector<KeptSwitch> kept;
    for (const Toggle& toggle : toggles) {
        const auto* member = std::get_if<bool Switches::*>(&toggle.flag);
        // Both tests matter: god mode is a play switch without a state key, and full screen is a
        // setting, which a KeptSwitch is not built from here.
        if (toggle.stateKey != nullptr && member != nullptr) kept.push_back({toggle.stateKey, *member});
    }
    return kept;
}

// The width of the key's column in --help; a longer name is followed by two spaces.
constexpr std::size_t helpKeyColumn = 14;

}  // namespace

std::span<const Toggle> ToggleKeys::table() { return toggles; }

// The values arrive as a copy, but its members are references, so the returned flag is the
// caller's own.
bool& ToggleKeys::flagOf(const Toggle& toggle, ToggledValues values) {
    // get_if returns a pointer to the stored member pointer, hence the double star.
    if (const auto* member = std::get_if<bool Switches::*>(&toggle.flag)) return values.switches.**member;
    return values.settings.*std::get<bool Settings::*>(toggle.flag);
}

const Toggle* ToggleKeys::toggle(InputCode input, int action, const Bindings& bindings, ToggledValues values,
                                 std::ostream& out) {
    if (action != GLFW_PRESS) return nullptr;
    for (const Toggle& toggle : table()) {
        if (bindings.of(toggle.action) != input) continue;
        bool& flag = flagOf(toggle, values);
        // Must come before the flip, since the message is chosen by the old value: a clear showFps
        // prints "[fps count activated]" and then becomes true.
        out << tr(flag ? toggle.messageWhenSet : toggle.messageWhenClear) << std::endl;
        flag = !flag;
        // Stops at the first match, so one press flips at most one flag even if two actions share
        // an input.
        return &toggle;
    }
    return nullptr;
}

std::span<const KeptSwitch> ToggleKeys::kept() {
    // Built on the first call and never changed after, so the returned span stays valid.
    static const std::vector<KeptSwitch> rows = gatherKept();
    return rows;
}

const Toggle* ToggleKeys::withAlt(int key) {
    // The zero test keeps a key of 0 from matching the rows that have no Alt key.
    const auto found = std::find_if(std::begin(toggles), std::end(toggles),
                                    [key](const Toggle& toggle) { return toggle.altKey != 0 && toggle.altKey == key; });
    return found != std::end(toggles) ? found : nullptr;
}

void ToggleKeys::printHelp(std::ostream& out) {
    for (const Toggle& toggle : table()) {
        std::string name = InputNames::fileName(Bindings::row(toggle.action).fallback);
        if (toggle.altKey != 0) name += ", Alt+" + InputNames::fileName({InputCode::Device::key, toggle.altKey});
        // Pads to 14 characters, or two past a long name: 5 characters grow to 14, while 13 grow
        // to 15.
        name.resize(std::max(name.size() + 2, helpKeyColumn), ' ');
        out << "  " << name << tr(toggle.help) << "\n";
    }
}
