#pragma once

#include "hud/OverlayVertex.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

// One dark panel in the middle of the window: a large title over lines of
// text, each line centred. The game-over screen dims the scene behind it; the
// pause label is a panel with a title alone.
class CentredPanel {
public:
    // The title's letters against the lines', in the window's height.
    static constexpr float titleSize = 2.6f;
    // A little over the messages' size: still read at 360 lines.
    static constexpr float lineSize = 1.2f;

    // The shapes, in window pixels; the atlas gives the glyphs. The text is
    // `textScale` times its own size, or as much as fits the window.
    static std::vector<OverlayVertex> shape(const std::string& title, const std::vector<std::string>& lines,
                                            glm::ivec2 window, bool dimWindow, float textScale = 1.0f);
};
