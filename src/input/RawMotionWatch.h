#pragma once

#include <optional>

// Raw motion turns the view by what the mouse itself reports, but a pointer
// that reports places rather than motion (a virtual machine's tablet, a remote
// desktop, a touchscreen, XTEST's absolute moves) sends none at all: the cursor
// moves and the view would stay. This compares, frame by frame, where the X
// server has the pointer with the cursor GLFW feeds from raw motion, and says
// when a move of the pointer went by with raw motion silent.
class RawMotionWatch {
public:
    struct Reading {
        // GLFW's disabled cursor, which only raw motion moves.
        double cursorX = 0.0;
        double cursorY = 0.0;
        // The server's pointer in the window; raw mode never puts it back.
        int pointerX = 0;
        int pointerY = 0;
        int windowWidth = 0;
        int windowHeight = 0;
    };
    struct Travel {
        int x = 0;
        int y = 0;
    };

    // One reading a frame, taken after the frame's events were handled. The
    // pointer's travel that raw motion missed, once it is sure it did: the
    // raw events of a move may still wait in the queue when the pointer is
    // read, so a move is judged a frame later, when they have been handled.
    std::optional<Travel> read(const Reading& reading);

    // The pointer moved for reasons of its own (the focus came back, the
    // window changed size): the next reading only starts over.
    void forget();

private:
    std::optional<Reading> last;
    // Where the pointer was before a move that still awaits its raw events.
    std::optional<Travel> movedFrom;
};
