#pragma once

// How the player wants the screen's feedback drawn: the text's size, the
// flashes' strength (1 in full, 0 for none) and whether threats out of view
// are marked.
struct FeedbackStyle {
    float textScale = 1.0f;
    float flashShare = 1.0f;
    bool threatMarks = true;
};
