/*
 * Keeps messages in order of arrival, drops old ones when a new one is added, and computes each
 * one's opacity when asked.
 */
#include "hud/MessageLog.h"

#include <algorithm>

void MessageLog::add(std::string text, double now) {
    while (!messages.empty() && now - messages.front().added >= shownFor) messages.pop_front();
    messages.push_back({std::move(text), now});
    if (messages.size() > mostLines) messages.pop_front();
}

std::vector<ShownLine> MessageLog::visible(double now) const {
    std::vector<ShownLine> lines;
    for (const Message& message : messages) {
        const double left = shownFor - (now - message.added);
        // Expired messages can still be stored here, as only add removes them.
        if (left <= 0.0) continue;
        // With 0.25 s left the alpha is 0.5.
        lines.push_back({message.text, static_cast<float>(std::min(1.0, left / fadesFor))});
    }
    return lines;
}
