/*
 * Keeps one input per action in an array indexed by the action's number, beside a constant table
 * of names, labels and defaults in the same order. Single entries change through bind, which asks
 * fits first and swaps inputs when another action holds the wanted one, so distinct defaults stay
 * distinct.
 */
#include "input/Bindings.h"

#include "input/InputNames.h"
#include "language/Translate.h"

#include <GLFW/glfw3.h>

#include <algorithm>

namespace {

constexpr InputCode key(int code) { return {InputCode::Device::key, code}; }
constexpr InputCode mouse(int code) { return {InputCode::Device::mouse, code}; }
constexpr InputCode pad(int code) { return {InputCode::Device::pad, code}; }

// In the order of Action; the defaults are the keys the game always had.
const ActionRow actions[] = {
    {Action::walkForward, "walk_forward", N_("Walk forward"), key(GLFW_KEY_W), false},
    {Action::walkBack, "walk_back", N_("Walk back"), key(GLFW_KEY_S), false},
    {Action::walkLeft, "walk_left", N_("Walk left"), key(GLFW_KEY_A), false},
    {Action::walkRight, "walk_right", N_("Walk right"), key(GLFW_KEY_D), false},
    {Action::throwSpear, "throw", N_("Throw"), mouse(GLFW_MOUSE_BUTTON_LEFT), false},
    {Action::pause, "pause", N_("Pause"), key(GLFW_KEY_P), false},
    {Action::sound, "sound", N_("Sound on or off"), key(GLFW_KEY_F1), false},
    {Action::frameRate, "frame_rate", N_("Print the frame rate"), key(GLFW_KEY_F2), false},
    {Action::wireframe, "wireframe", N_("Wireframe"), key(GLFW_KEY_F3), false},
    {Action::sampling, "sampling", N_("Texture sampling"), key(GLFW_KEY_F4), false},
    {Action::renderScale, "render_scale", N_("Render scale"), key(GLFW_KEY_F5), false},
    {Action::godMode, "god_mode", N_("God mode"), key(GLFW_KEY_F6), false},
    {Action::shadows, "shadows", N_("Shadows"), key(GLFW_KEY_F7), false},
    {Action::culling, "culling", N_("Culling"), key(GLFW_KEY_F8), false},
    {Action::transparency, "transparency", N_("Transparency"), key(GLFW_KEY_F9), false},
    {Action::fullscreen, "fullscreen", N_("Full screen"), key(GLFW_KEY_F11), false},
    {Action::screenshot, "screenshot", N_("Screenshot"), key(GLFW_KEY_F12), false},
    {Action::padThrow, "pad_throw", N_("Pad throw"), pad(GLFW_GAMEPAD_BUTTON_A), true},
    {Action::padPause, "pad_pause", N_("Pad pause"), pad(GLFW_GAMEPAD_BUTTON_START), true},
};
// Catches a missing or surplus row, but not two rows out of order, with which row() would return
// another action's entry.
static_assert(std::size(actions) == static_cast<std::size_t>(Action::count));

std::size_t indexOf(Action action) { return static_cast<std::size_t>(action); }

}  // namespace

std::span<const ActionRow> Bindings::table() { return actions; }

const ActionRow& Bindings::row(Action action) { return actions[indexOf(action)]; }

Bindings::Bindings() { reset(); }

InputCode Bindings::of(Action action) const { return inputs[indexOf(action)]; }

// The position found is the action's number. The first match is the only one, because bind and
// reset never leave two actions with the same input.
std::optional<Action> Bindings::actionOf(InputCode input) const {
    const auto found = std::find(inputs.begin(), inputs.end(), input);
    if (found == inputs.end()) return std::nullopt;
    return static_cast<Action>(found - inputs.begin());
}

bool Bindings::fits(Action action, InputCode input) {
    // A key GLFW does not know could not be written down.
    if (input == key(GLFW_KEY_ESCAPE) || InputNames::fileName(input).empty()) return false;
    if (row(action).padOnly) return input.device == InputCode::Device::pad;
    return input.device == InputCode::Device::key || input.device == InputCode::Device::mouse;
}

Bindings::Result Bindings::bind(Action action, InputCode input) {
    if (!fits(action, input)) return {false, std::nullopt};
    const std::optional<Action> holder = actionOf(input);
    // Without this early return the action would be reported as swapped with itself.
    if (holder == action) return {true, std::nullopt};
    // The holder takes the old input untested: both actions accept `input`, so both have the same
    // padOnly, and what fits one fits the other. This has to come before the next line overwrites
    // the old input. From the defaults, giving walkForward S leaves walkBack with W and returns
    // walkBack.
    if (holder) inputs[indexOf(*holder)] = of(action);
    inputs[indexOf(action)] = input;
    return {true, holder};
}

// Writes past bind and its checks, so the defaults in the table must themselves be distinct and
// fit their actions.
void Bindings::reset() {
    for (const ActionRow& row : actions) inputs[indexOf(row.action)] = row.fallback;
}

bool Bindings::keepsBinding(InputCode input) { return input == key(GLFW_KEY_ESCAPE); }
