// libFuzzer target for the reader of controls.ini and the names of keys:
// whatever the file holds, no two actions share an input and each has one
// it can take; a binding changed and saved reads back as it was saved.
// Built and run by bench/fuzz, not by the default build.
//
// The input's first two bytes choose an action and an input to give it; the
// rest is the file's text, and also, whole, a name to look up.
#include "FuzzFile.h"
#include "input/BindingsFile.h"
#include "input/InputNames.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

namespace {

void checkWhole(const Bindings& bindings) {
    for (const ActionRow& row : Bindings::table()) {
        const InputCode input = bindings.of(row.action);
        if (!Bindings::fits(row.action, input) || bindings.actionOf(input) != row.action) __builtin_trap();
    }
}

bool sameLetters(std::string_view one, std::string_view other) {
    if (one.size() != other.size()) return false;
    for (std::size_t at = 0; at < one.size(); ++at) {
        if (std::tolower(static_cast<unsigned char>(one[at])) != std::tolower(static_cast<unsigned char>(other[at])))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (const std::optional<InputCode> input = InputNames::parse(text)) {
        if (!sameLetters(InputNames::fileName(*input), text)) __builtin_trap();
    }

    const std::filesystem::path path = fuzz::folder() / "controls.ini";
    fuzz::writeFile(path, data + 2, size - 2);
    std::ostringstream messages;
    Bindings bindings = BindingsFile::load(path, messages);
    checkWhole(bindings);
    const auto action = static_cast<Action>(data[0] % static_cast<int>(Action::count));
    const InputCode::Device device = Bindings::row(action).padOnly ? InputCode::Device::pad
                                     : data[0] & 0x80              ? InputCode::Device::mouse
                                                                   : InputCode::Device::key;
    // Codes past every device's last, and GLFW's unknown key.
    bindings.bind(action, {device, (data[1] | (data[0] & 0x40) << 2) - 1});
    checkWhole(bindings);
    if (!BindingsFile::save(path, bindings, messages)) __builtin_trap();
    if (!(BindingsFile::load(path, messages) == bindings)) __builtin_trap();
    return 0;
}
