#pragma once

#include "rules/WorldEvent.h"
#include "sound/EffectCue.h"
#include "sound/RepeatGate.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

// Who hears: the eye's position, and the yaw whose gaze on the ground is
// (sin yaw, 0, cos yaw).
struct Listener {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};

// Turns what a step of the world did into the effect to play, if any: which
// one, on which channel and, for what an animal does, from where. Effects that
// a lasting contact asks for every frame are thinned out here, so the table
// remembers when it last let each through.
class EffectTable {
public:
    // Farther than this an animal is not heard at all.
    static constexpr float hearingRange = 15.0f;
    // A bear in contact growls at once, then again this often while it lasts.
    static constexpr double growlInterval = 3.0;
    static constexpr double hurtInterval = 0.5;
    // A spear passing through hurts an animal on several frames: one thud.
    static constexpr double hitInterval = 0.25;
    // A contact or a strike that stops for longer than this has ended.
    static constexpr double contactPause = 0.5;

    // The effects one step's events call for, in their order, at game time
    // `now` in seconds. A hurt player may bring two: the bear's growl and his
    // own cry.
    std::vector<EffectCue> cuesFor(const WorldEvents& events, const Listener& listener, double now);

    // The cue as a line of text with the side it comes from, e.g.
    // "[bear growls, behind left]".
    static std::string caption(const EffectCue& cue);

    // Where `source` lies for the listener; none beyond hearing range.
    static std::optional<SoundPlace> placeOf(glm::vec3 source, const Listener& listener);

private:
    void addCues(const WorldEvent& event, const Listener& listener, double now, std::vector<EffectCue>& cues);

    RepeatGate growls{growlInterval, contactPause};
    RepeatGate hurts{hurtInterval, contactPause};
    RepeatGate hits{hitInterval, contactPause};
};
