/*
 * Compares what the top screen shows now with what it showed at the last call, and gives the line
 * to speak for the difference. A new screen is read out whole; otherwise one change is picked, a
 * notice before the focus and the focus before a value. The state is stored after every
 * comparison, so a change passed over for another is not spoken later.
 */
#include "screens/ScreenNarration.h"

#include "language/Translate.h"

#include <cctype>

namespace {

// Titles are drawn in any case ("paused", "GAME OVER"); spoken as a
// sentence, so that a voice does not spell out the capitals.
std::string sentenceCase(const std::string& title) {
    std::string spoken = title;
    for (std::size_t index = 0; index < spoken.size(); ++index) {
        // The cast is needed: a plain char may be negative, and toupper and tolower are undefined
        // for negative values other than EOF.
        const auto letter = static_cast<unsigned char>(spoken[index]);
        spoken[index] = static_cast<char>(index == 0 ? std::toupper(letter) : std::tolower(letter));
    }
    return spoken;
}

// A line closed with a full stop unless it ends in a mark of its own.
void addSentence(std::string& said, const std::string& line) {
    if (line.empty()) return;
    if (!said.empty()) said += ' ';
    said += line;
    if (!std::ispunct(static_cast<unsigned char>(line.back()))) said += '.';
}

void addPart(std::string& said, const std::string& part) {
    if (part.empty()) return;
    if (!said.empty()) said += ", ";
    said += part;
}

}  // namespace

std::string ScreenNarration::row(const RowWords& words) {
    std::string said;
    addPart(said, words.name);
    addPart(said, words.value);
    addPart(said, words.kind);
    return said;
}

std::string ScreenNarration::opening(const ScreenWords& words) {
    std::string said;
    addSentence(said, sentenceCase(words.title));
    for (const std::string& line : words.lines) addSentence(said, line);
    if (words.rowCount > 0) {
        if (!said.empty()) said += ' ';
        // The focus counts from 0 and the voice from 1: row 0 of 4 is spoken as 1 of 4.
        said += row(words.focusedRow) + ", " +
                fill(tr("%s of %s"), {std::to_string(words.focused + 1), std::to_string(words.rowCount)});
    }
    return said;
}

std::optional<std::string> ScreenNarration::change(const ScreenWords& now) const {
    // A notice that empties is not spoken, but it lets the same words count as new when they come
    // back.
    if (now.notice != last.notice && !now.notice.empty()) return now.notice;
    if (now.focused != last.focused) return row(now.focusedRow);
    if (now.focusedRow.value != last.focusedRow.value) return now.focusedRow.value;
    return std::nullopt;
}

std::optional<std::string> ScreenNarration::newLine(const Screen* top) {
    if (top == nullptr) {
        shown = nullptr;
        return std::nullopt;
    }
    ScreenWords now = top->words();
    // The title is compared too, since a new screen may be given the address of one already gone.
    const bool opened = top != shown || now.title != last.title;
    std::optional<std::string> said = opened ? opening(now) : change(now);
    // Kept only to compare addresses and not followed later, so the screen may be gone by the next
    // call.
    shown = top;
    last = std::move(now);
    return said;
}
