/*
 * A bounded queue under one mutex: put and close change it and signal, while take sleeps until
 * either has happened.
 */
#include "speech/SpeechMailbox.h"

#include <utility>

void SpeechMailbox::put(std::string line) {
    {
        const std::lock_guard lock(mutex);
        if (closed) return;
        if (lines.size() == kept) lines.pop_front();
        lines.push_back(std::move(line));
    }
    arrived.notify_one();
}

std::optional<std::string> SpeechMailbox::take() {
    std::unique_lock lock(mutex);
    arrived.wait(lock, [this] { return closed || !lines.empty(); });
    // Asked before the queue is looked at, so lines still waiting at the close are not handed out.
    if (closed) return std::nullopt;
    std::string line = std::move(lines.front());
    lines.pop_front();
    return line;
}

void SpeechMailbox::close() {
    {
        const std::lock_guard lock(mutex);
        closed = true;
    }
    arrived.notify_all();
}
