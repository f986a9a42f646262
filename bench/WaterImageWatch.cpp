/*
 * Counts the samples that pass between the game's step callbacks to learn which water images each
 * frame drew. One watch() run turns those counts into a list of frames. The static checks then
 * work on that list alone, without GL.
 */
#include "WaterImageWatch.h"

#include "app/Game.h"

// Needs a current GL context, as does the destructor.
WaterImageWatch::WaterImageWatch() { glGenQueries(2, queries); }

WaterImageWatch::~WaterImageWatch() { glDeleteQueries(2, queries); }

std::vector<WaterImageWatch::Frame> WaterImageWatch::watch(Game& game, int frames,
                                                           const std::function<void()>& drawFrame) {
    std::vector<Frame> seen;
    // The rules step ends right before the reflection's, which ends before
    // the refraction's; the particles' update passes no samples.
    game.watchSteps([&](FrameStep step) {
        if (step == FrameStep::rules) {
            glBeginQuery(GL_SAMPLES_PASSED, queries[0]);
        } else if (step == FrameStep::reflection) {
            // Only one samples-passed query can be active at a time, so this one ends before the
            // next begins.
            glEndQuery(GL_SAMPLES_PASSED);
            glBeginQuery(GL_SAMPLES_PASSED, queries[1]);
        } else if (step == FrameStep::refraction) {
            glEndQuery(GL_SAMPLES_PASSED);
            GLuint samples[2] = {0, 0};
            // Reading the result waits for the GPU, which frees both queries for the next frame.
            for (int image = 0; image < 2; ++image)
                glGetQueryObjectuiv(queries[image], GL_QUERY_RESULT, &samples[image]);
            seen.push_back({samples[0] > 0, samples[1] > 0});
        }
    });
    for (int frame = 0; frame < frames; ++frame) drawFrame();
    // The callback refers to the local list, so it must go before this returns.
    game.watchSteps(nullptr);
    return seen;
}

bool WaterImageWatch::inTurn(const std::vector<Frame>& frames) {
    bool reflectionSeen = false;
    bool refractionSeen = false;
    for (const Frame& frame : frames) {
        reflectionSeen = reflectionSeen || frame.reflection;
        refractionSeen = refractionSeen || frame.refraction;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].reflection && frames[i].refraction) return false;
        if (i == 0) continue;
        // An image never seen is exempt: "R- -- R-" passes, "R- R-" fails.
        if (reflectionSeen && frames[i].reflection == frames[i - 1].reflection) return false;
        if (refractionSeen && frames[i].refraction == frames[i - 1].refraction) return false;
    }
    return true;
}

std::string WaterImageWatch::pattern(const std::vector<Frame>& frames) {
    std::string text;
    for (const Frame& frame : frames) {
        if (!text.empty()) text += ' ';
        text += frame.reflection ? 'R' : '-';
        text += frame.refraction ? 'F' : '-';
    }
    return text;
}
