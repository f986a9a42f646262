/*
 * Keeps a short list of recent captions, ordered by when each was last heard, and turns it into
 * lines with a count and a fade.
 */
#include "hud/CaptionLog.h"

#include "language/Translate.h"

#include <algorithm>

void CaptionLog::add(const std::string& text, double now) {
    // Expired captions go first, so one heard again after its line has gone starts at 1 instead of
    // resuming its old count.
    std::erase_if(captions, [&](const Caption& caption) { return now - caption.last >= shownFor; });
    int count = 1;
    const auto same =
        std::find_if(captions.begin(), captions.end(), [&](const Caption& caption) { return caption.text == text; });
    if (same != captions.end()) {
        count += same->count;
        captions.erase(same);
    }
    captions.push_back({text, count, now});
    if (captions.size() > mostLines) captions.pop_front();
}

std::vector<ShownLine> CaptionLog::visible(double now) const {
    std::vector<ShownLine> lines;
    for (const Caption& caption : captions) {
        const double left = shownFor - (now - caption.last);
        if (left <= 0.0) continue;
        // TRANSLATORS: a caption heard again, "x3" after its words; "×" where the language writes it.
        const std::string count = caption.count > 1 ? fill(tr(" x%s"), {std::to_string(caption.count)}) : "";
        // A caption last heard at 10.0 has 0.25 seconds left at 12.75, giving 0.25 / 0.5 = 0.5;
        // before the last half second the value is capped at 1.
        lines.push_back({caption.text + count, static_cast<float>(std::min(1.0, left / fadesFor))});
    }
    return lines;
}
