#include "files/StateFile.h"

#include "files/AtomicFile.h"
#include "files/IniReader.h"

#include <optional>

namespace {

struct Key {
    const char* name;
    bool RememberedSwitches::*member;
};

const Key keys[] = {
    {"sound", &RememberedSwitches::sound},
    {"wireframe", &RememberedSwitches::wireframe},
    {"nearest_sampling", &RememberedSwitches::nearestSampling},
    {"automatic_render_scale", &RememberedSwitches::automaticScale},
    {"shadows", &RememberedSwitches::shadows},
    {"culling", &RememberedSwitches::culling},
    {"transparency", &RememberedSwitches::transparency},
    {"fullscreen", &RememberedSwitches::fullscreen},
};

const Key* findKey(std::string_view name) {
    for (const Key& key : keys) {
        if (name == key.name) return &key;
    }
    return nullptr;
}

RememberedSwitches startOver(const RememberedSwitches& start, const std::string& why, std::ostream& notes) {
    notes << "mireholt: " << why << "; the switches start as usual" << std::endl;
    return start;
}

}  // namespace

RememberedSwitches StateFile::load(const std::filesystem::path& path, const RememberedSwitches& start,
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
        return startOver(start, path.string() + ": cannot be read (" + problem + ")", notes);
    case IniReader::Load::read:
        break;
    }
    return parse(text, path.string(), start, notes);
}

RememberedSwitches StateFile::parse(std::string_view text, const std::string& fileName,
                                    const RememberedSwitches& start, std::ostream& notes) {
    RememberedSwitches switches = start;
    bool anyKey = false;
    // The first fault only: one is enough to distrust the whole file.
    std::optional<std::string> fault;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        const Key* key = section.empty() ? findKey(name) : nullptr;
        const std::optional<bool> parsed = IniReader::toBool(value);
        if (fault) return;
        if (key == nullptr || !parsed) {
            fault = fileName + ":" + std::to_string(line) + ": damaged (" + std::string(name) + ": " +
                    (key == nullptr ? "unknown key)" : "not true or false)");
            return;
        }
        switches.*key->member = *parsed;
        anyKey = true;
    };
    const int badLine = IniReader::parse(text, entry);
    if (badLine > 0 && !fault) {
        fault = fileName + ":" + std::to_string(badLine) + ": damaged (not a 'key = value' line)";
    }
    if (fault) {
        return startOver(start, *fault, notes);
    }
    if (!anyKey) {
        return startOver(start, fileName + ": empty", notes);
    }
    return switches;
}

bool StateFile::save(const std::filesystem::path& path, const RememberedSwitches& switches, std::ostream& errors) {
    return !path.empty() && AtomicFile::write(path, text(switches), errors);
}

std::string StateFile::text(const RememberedSwitches& switches) {
    std::string text = "# The function keys' switches as the last game left them; rewritten at every exit.\n";
    for (const Key& key : keys) {
        text += std::string(key.name) + " = " + (switches.*key.member ? "true" : "false") + "\n";
    }
    return text;
}
