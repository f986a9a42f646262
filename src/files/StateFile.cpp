/*
 * Turns the kept switches into "key = value" text and back. On loading, the text goes from load to
 * parse, which fills a copy of the start values and gives that copy back only if the whole text
 * held up. A fault, or a text without a known key, goes through startOver instead, which notes one
 * reason and hands out the start values as they were. Reading and writing walk the same table of
 * kept keys, so a row added there takes part in both.
 */
#include "files/StateFile.h"

#include "files/AtomicFile.h"
#include "files/IniReader.h"
#include "language/Translate.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Keys an earlier game kept here whose values the settings file holds now:
// read past quietly, so that an upgrade keeps the player's other switches.
constexpr std::string_view retiredKeys[] = {"fullscreen", "automatic_render_scale"};

bool retired(std::string_view name) {
    return std::find(std::begin(retiredKeys), std::end(retiredKeys), name) != std::end(retiredKeys);
}

// With a string_view on the left, == compares characters, not pointers. The result points into the
// caller's table; null means an unknown key.
const KeptSwitch* findKey(std::span<const KeptSwitch> kept, std::string_view name) {
    for (const KeptSwitch& key : kept) {
        if (name == key.key) return &key;
    }
    return nullptr;
}

Switches startOver(const Switches& start, const std::string& why, std::ostream& notes) {
    notes << "mireholt: " << why << tr("; the switches start as usual") << std::endl;
    return start;
}

}  // namespace

Switches StateFile::load(const std::filesystem::path& path, std::span<const KeptSwitch> kept, const Switches& start,
                         std::ostream& notes) {
    // No folder to keep it in: --help says so.
    if (path.empty()) {
        return start;
    }
    std::string text;
    std::string problem;
    switch (IniReader::load(path, text, problem)) {
    case IniReader::Load::missing:
        return start;
    case IniReader::Load::unreadable:
        return startOver(start, fill(tr("%s: cannot be read (%s)"), {path.string(), problem}), notes);
    case IniReader::Load::read:
        break;
    }
    return parse(text, path.string(), kept, start, notes);
}

Switches StateFile::parse(std::string_view text, const std::string& fileName, std::span<const KeptSwitch> kept,
                          const Switches& start, std::ostream& notes) {
    // Work on a copy: a key the text lacks keeps its start value, and a fault found halfway can
    // still give back the start untouched.
    Switches switches = start;
    bool anyKey = false;
    // The first fault only: one is enough to distrust the whole file.
    std::optional<std::string> fault;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        // Tested first, so a retired key's value is not looked at, and a file holding nothing but
        // such keys does not count as empty. Inside a section the same name is an unknown key.
        if (section.empty() && retired(name)) {
            anyKey = true;
            return;
        }
        const KeptSwitch* key = section.empty() ? findKey(kept, name) : nullptr;
        const std::optional<bool> parsed = IniReader::toBool(value);
        // After the first fault no entry changes a switch or replaces the reason.
        if (fault) return;
        if (key == nullptr || !parsed) {
            fault =
                fileName + ":" + std::to_string(line) +
                fill(tr(": damaged (%s: %s)"), {name, key == nullptr ? tr("unknown key") : tr("not true or false")});
            return;
        }
        // The arrow binds tighter than .*, so this sets the member of switches that key->flag
        // points to.
        switches.*key->flag = *parsed;
        anyKey = true;
    };
    const int badLine = IniReader::parse(text, entry);
    // A fault already found in an entry is kept over the parser's bad line.
    if (badLine > 0 && !fault) {
        fault = fileName + ":" + std::to_string(badLine) + tr(": damaged (not a 'key = value' line)");
    }
    if (fault) {
        return startOver(start, *fault, notes);
    }
    if (!anyKey) {
        return startOver(start, fileName + tr(": empty"), notes);
    }
    return switches;
}

bool StateFile::save(const std::filesystem::path& path, std::span<const KeptSwitch> kept, const Switches& switches,
                     std::ostream& errors) {
    return !path.empty() && AtomicFile::write(path, text(kept, switches), errors);
}

std::string StateFile::text(std::span<const KeptSwitch> kept, const Switches& switches) {
    std::string text = "# The function keys' switches as the last game left them; rewritten at every exit.\n";
    for (const KeptSwitch& key : kept) {
        // The parentheses are needed because + binds tighter than ?:. A row with key "a" whose
        // flag is off gives "a = false".
        text += std::string(key.key) + " = " + (switches.*key.flag ? "true" : "false") + "\n";
    }
    return text;
}
