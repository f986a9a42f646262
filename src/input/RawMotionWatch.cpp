#include "input/RawMotionWatch.h"

std::optional<RawMotionWatch::Travel> RawMotionWatch::read(const Reading& reading) {
    const std::optional<Reading> previous = last;
    last = reading;
    if (!previous || previous->windowWidth != reading.windowWidth || previous->windowHeight != reading.windowHeight) {
        movedFrom.reset();
        return std::nullopt;
    }
    const bool rawSpoke = reading.cursorX != previous->cursorX || reading.cursorY != previous->cursorY;
    if (movedFrom) {
        const Travel from = *movedFrom;
        movedFrom.reset();
        if (!rawSpoke) return Travel{reading.pointerX - from.x, reading.pointerY - from.y};
        return std::nullopt;
    }
    // Raw events handled this frame may belong to this very move: only a move
    // with raw motion silent on both sides of it went by without any.
    const bool pointerMoved = reading.pointerX != previous->pointerX || reading.pointerY != previous->pointerY;
    if (pointerMoved && !rawSpoke) {
        movedFrom = Travel{previous->pointerX, previous->pointerY};
    }
    return std::nullopt;
}

void RawMotionWatch::forget() {
    last.reset();
    movedFrom.reset();
}
