/*
 * Turns each event of a step into cues, in event order, and words a cue's caption. `cuesFor()`
 * hands every event to `addCues()`, where the gates drop repeats by `now` and `placeOf()` drops
 * animal sounds out of range. The gates keep their runs between calls, so one table must serve
 * successive steps, while placing and captions need no state.
 */
#include "sound/EffectTable.h"

#include "language/Translate.h"
#include "rules/HeardSide.h"
#include "sound/EffectSounds.h"
#include "sound/SoundChannels.h"

#include <cmath>

namespace {

// All hurts are the one player's: one run, whichever animal caused it.
constexpr int playerKey = 0;

// What an animal does is heard from where it is, and not at all from too far.
void addAnimalCue(SoundEffect effect, int channel, const WorldEvent& event, const Listener& listener,
                  std::vector<EffectCue>& cues) {
    // The place's angle also becomes the caption's bearing, so ear and text agree on the side.
    if (const std::optional<SoundPlace> place = EffectTable::placeOf(event.place, listener)) {
        cues.push_back({effect, channel, place, place->angleDegrees});
    }
}

}  // namespace

std::optional<SoundPlace> EffectTable::placeOf(glm::vec3 source, const Listener& listener) {
    const float distance = glm::length(source - listener.position);
    // A source at exactly 15 is still heard, at distance 255, the most `SoundPlace` allows; one at
    // 7.5 gives 127.5, rounded to 128.
    if (distance > hearingRange) {
        return std::nullopt;
    }
    SoundPlace place;
    place.angleDegrees = HeardSide::bearing(source, listener.position, listener.yaw);
    place.distance = static_cast<int>(std::lround(distance / hearingRange * 255.0f));
    return place;
}

void EffectTable::addCues(const WorldEvent& event, const Listener& listener, double now, std::vector<EffectCue>& cues) {
    switch (event.kind) {
    case WorldEventKind::spearThrown:
        cues.push_back({SoundEffect::spearThrow, soundChannels::spearThrow, std::nullopt});
        break;
    case WorldEventKind::animalHit:
        // The gate is asked before the range is checked, so a hit too far off to hear still counts
        // as its run's request.
        if (hits.pass(event.animal, now)) {
            addAnimalCue(SoundEffect::hit, soundChannels::animalBody(event.animal), event, listener, cues);
        }
        break;
    case WorldEventKind::animalKilled:
        // A kill passes no gate, and it shares the body channel with the hit, so its sound takes
        // over from a thud still playing there.
        addAnimalCue(SoundEffect::kill, soundChannels::animalBody(event.animal), event, listener, cues);
        break;
    case WorldEventKind::playerHurt:
        if (growls.pass(event.animal, now)) {
            addAnimalCue(SoundEffect::growl, soundChannels::animalVoice(event.animal), event, listener, cues);
        }
        // Gated apart from the growl: with contact lasting, the cry may come every 0.5 seconds and
        // the growl every 3. The cry has no range check and no place, so it sounds in both ears,
        // yet its caption names the animal's side.
        if (hurts.pass(playerKey, now)) {
            cues.push_back({SoundEffect::hurt, soundChannels::player, std::nullopt,
                            HeardSide::bearing(event.place, listener.position, listener.yaw)});
        }
        break;
    case WorldEventKind::gameOver:
        cues.push_back({SoundEffect::gameOver, soundChannels::gameOver, std::nullopt});
        break;
    }
}

std::string EffectTable::caption(const EffectCue& cue) {
    std::string text = "[";
    text += tr(EffectSounds::of(cue.effect).caption);
    // Tests whether a bearing is present, not its value: 0, straight ahead, is named too. Without
    // one the caption is the effect alone, as in "[spear thrown]".
    if (cue.heardFrom) {
        text += ", ";
        text += tr(HeardSide::name(*cue.heardFrom));
    }
    text += "]";
    return text;
}

std::vector<EffectCue> EffectTable::cuesFor(const WorldEvents& events, const Listener& listener, double now) {
    std::vector<EffectCue> cues;
    for (const WorldEvent& event : events) {
        addCues(event, listener, now, cues);
    }
    return cues;
}
