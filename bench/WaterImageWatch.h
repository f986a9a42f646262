#pragma once

#include <GL/glew.h>

#include <functional>
#include <string>
#include <vector>

class Game;

// Which of the water's two images each frame drew, seen from outside the
// renderer: the samples that passed between the steps that bound each one.
class WaterImageWatch {
public:
    WaterImageWatch();
    ~WaterImageWatch();
    WaterImageWatch(const WaterImageWatch&) = delete;
    WaterImageWatch& operator=(const WaterImageWatch&) = delete;

    struct Frame {
        bool reflection = false;
        bool refraction = false;
    };

    // The images drawn in each of the game's next `frames` frames, each
    // drawn by `drawFrame`.
    std::vector<Frame> watch(Game& game, int frames, const std::function<void()>& drawFrame);

    // Drawn in turn: never both in one frame, and each either on every other
    // frame or (none of it in view) never.
    static bool inTurn(const std::vector<Frame>& frames);
    // "R-" for a frame that drew the reflection only, "-F" the refraction only.
    static std::string pattern(const std::vector<Frame>& frames);

private:
    GLuint queries[2] = {0, 0};
};
