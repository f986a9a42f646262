/*
 * Reads key bindings from ini text and writes changed ones back. readLines judges each line by
 * itself and keeps an action's last good one; parse then applies these in file order to the
 * default bindings and settles clashes. Saving uses the same parse twice: on the present text to
 * find which actions differ, and on the edited text to check that it yields the wanted bindings.
 */
#include "input/BindingsFile.h"

#include "files/IniEdit.h"
#include "files/IniReader.h"
#include "input/InputNames.h"
#include "language/Translate.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace {

// Matches the whole name, case included. The pointer leads into the constant table, so it stays
// valid; null means no such action.
const ActionRow* findAction(std::string_view key) {
    for (const ActionRow& row : Bindings::table()) {
        if (key == row.fileKey) return &row;
    }
    return nullptr;
}

// Why `value` cannot be the action's, or nothing when it can.
std::optional<std::string> problemWith(const ActionRow& row, std::string_view value, bool tooLong) {
    if (tooLong) return tr("the line is too long");
    const std::optional<InputCode> input = InputNames::parse(value);
    if (!input) return tr("not a key or button");
    if (Bindings::fits(row.action, *input)) return std::nullopt;
    // Tested before padOnly, so that Escape gets this reason for a pad action too.
    if (InputNames::fileName(*input) == "Escape") return tr("Escape stays quit");
    return row.padOnly ? tr("not a gamepad button") : tr("not a key or mouse button");
}

std::string where(const std::string& fileName, int line) {
    return "mireholt: " + fileName + ":" + std::to_string(line) + ": ";
}

// An action's last good line, which is the one that counts.
struct Given {
    Action action;
    InputCode input;
    int line;
};

// The good lines, one an action, in the order they stand; every other line
// is reported.
std::vector<Given> readLines(std::string_view text, const std::string& fileName, std::ostream& errors) {
    std::array<std::optional<Given>, static_cast<std::size_t>(Action::count)> last;
    bool tooLong = false;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        // Action names count only outside any section; under a heading even a known name is
        // reported as unknown.
        const ActionRow* row = section.empty() ? findAction(name) : nullptr;
        if (row == nullptr) {
            errors << where(fileName, line);
            IniReader::writeName(errors, section, name);
            errors << tr(": unknown action; ignored") << std::endl;
        } else if (const std::optional<std::string> problem = problemWith(*row, value, tooLong)) {
            errors << where(fileName, line) << row->fileKey << ": '" << value << "': " << *problem
                   << fill(tr("; using the default %s"), {InputNames::fileName(row->fallback)}) << std::endl;
        } else {
            // A later good line silently replaces an earlier one for the same action. The parsed
            // value can be dereferenced because problemWith found nothing wrong with it.
            last[static_cast<std::size_t>(row->action)] = Given{row->action, *InputNames::parse(value), line};
        }
    };
    const int badLine = IniReader::parse(text, entry, &tooLong);
    if (badLine > 0) errors << where(fileName, badLine) << tr("not a 'action = key' line; ignored") << std::endl;
    std::vector<Given> lines;
    for (const std::optional<Given>& given : last) {
        if (given) lines.push_back(*given);
    }
    // The array is in action order; parse needs file order, since the earlier line wins a clash.
    std::sort(lines.begin(), lines.end(), [](const Given& a, const Given& b) { return a.line < b.line; });
    return lines;
}

}  // namespace

Bindings BindingsFile::load(const std::filesystem::path& path, std::ostream& errors) {
    const std::optional<std::string> text = IniReader::readAtStart(path, errors, tr("using the default keys"));
    return text ? parse(*text, path.string(), errors) : Bindings{};
}

Bindings BindingsFile::parse(std::string_view text, const std::string& fileName, std::ostream& errors) {
    Bindings bindings;
    std::array<bool, static_cast<std::size_t>(Action::count)> fromFile{};
    for (const Given& given : readLines(text, fileName, errors)) {
        // An input an earlier line gave stays that line's.
        const std::optional<Action> holder = bindings.actionOf(given.input);
        // Only an input that a line gave is protected, not one held by default. If a line gives
        // pause W, walkForward, which had W by default, takes P; a later line giving walkForward W
        // is then reported, and walkForward stays on P.
        if (holder && *holder != given.action && fromFile[static_cast<std::size_t>(*holder)]) {
            errors << where(fileName, given.line) << Bindings::row(given.action).fileKey << ": '"
                   << InputNames::fileName(given.input) << "': "
                   << fill(tr("already %s's; using %s"),
                           {Bindings::row(*holder).fileKey, InputNames::fileName(bindings.of(given.action))})
                   << std::endl;
            continue;
        }
        // Cannot be refused, as problemWith has already asked fits, and cannot take an input from
        // an action that has its own line.
        bindings.bind(given.action, given.input);
        fromFile[static_cast<std::size_t>(given.action)] = true;
    }
    return bindings;
}

bool BindingsFile::save(const std::filesystem::path& path, const Bindings& bindings, std::ostream& errors) {
    if (path.empty()) return false;
    const auto changes = [&](std::string_view text) {
        std::ostringstream ignored;
        const Bindings onFile = parse(text, path.string(), ignored);
        IniEdit::Values changed;
        IniEdit::Values every;
        for (const ActionRow& row : Bindings::table()) {
            every.emplace_back(row.fileKey, InputNames::fileName(bindings.of(row.action)));
            if (bindings.of(row.action) != onFile.of(row.action)) changed.push_back(every.back());
        }
        // The keys an action had by default follow from the lines written; when
        // they would not come back as they are, every action gets its line.
        const std::optional<std::string> edited = IniEdit::withValues(text, changed);
        // Suppose the file gives pause W, which leaves walkForward on P, and pause now moves to O.
        // Only pause differs, but with its line changed to O walkForward would read back as W, its
        // default, instead of P. The comparison fails and all actions are written.
        const bool readsBack = edited && parse(*edited, path.string(), ignored) == bindings;
        return readsBack ? changed : every;
    };
    return IniEdit::rewrite(path,
                            "# mireholt's controls: one 'action = key' line for each action given a key of its\n"
                            "# own, as 'walk_forward = Up'. A line taken out or left wrong gives the default.\n",
                            changes, errors);
}
