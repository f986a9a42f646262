// libFuzzer target for the settings writer: whatever text a player's file
// holds, the values written read back as written and every other setting
// reads as it did. Built and run by bench/fuzz, not by the default build.
//
// The input's first four bytes choose which rows move one step and which
// way; the rest is the file's text.
#include "files/IniEdit.h"
#include "files/SettingsFile.h"
#include "files/SettingsTable.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t choice = 0;
    const std::size_t prefix = std::min(size, sizeof choice);
    std::memcpy(&choice, data, prefix);
    const std::string_view text(reinterpret_cast<const char*>(data) + prefix, size - prefix);

    std::ostringstream messages;
    const Settings before = SettingsFile::parse(text, "settings.ini", messages);
    Settings wanted = before;
    IniEdit::Values values;
    const auto rows = SettingsTable::rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::uint32_t bits = choice >> (index % 16 * 2) & 3;
        if (bits == 0) continue;
        SettingsTable::nudge(rows[index], wanted, bits == 1 ? 1 : bits == 2 ? -1 : 7);
        values.emplace_back(rows[index].key, rows[index].show(wanted));
    }
    const std::optional<std::string> edited = IniEdit::withValues(text, values);
    if (!edited) __builtin_trap();
    const Settings after = SettingsFile::parse(*edited, "settings.ini", messages);
    if (!(after == wanted)) __builtin_trap();
    return 0;
}
