/*
 * Turns the world's events into sound cues, in the order the events came. cuesFor hands each event
 * to addCues, which picks effect and channel; an animal's sound also goes through placeOf, which
 * places or drops it, while the player's own sounds carry no place. Hits, growls and hurts must
 * first pass a gate; throws, kills and the game's end need none.
 */
#include "sound/EffectTable.h"

#include "sound/SoundChannels.h"

#include <cmath>
#include <numbers>

namespace {

// All hurts are the one player's: one run, whichever animal caused it.
constexpr int playerKey = 0;

// What an animal does is heard from where it is, and not at all from too far.
void addAnimalCue(SoundEffect effect, int channel, const WorldEvent& event, const Listener& listener,
                  std::vector<EffectCue>& cues) {
    if (const std::optional<SoundPlace> place = EffectTable::placeOf(event.place, listener)) {
        cues.push_back({effect, channel, place});
    }
}

}  // namespace

// Distance counts height as well, the angle only the offset along the ground.
std::optional<SoundPlace> EffectTable::placeOf(glm::vec3 source, const Listener& listener) {
    const glm::vec3 offset = source - listener.position;
    const float distance = glm::length(offset);
    if (distance > hearingRange) {
        return std::nullopt;
    }
    // The player's left on the ground is (sin(yaw + pi/2), 0, cos(yaw + pi/2)).
    const float ahead = offset.x * std::sin(listener.yaw) + offset.z * std::cos(listener.yaw);
    // At yaw 0 an offset of (1, 0, 0) has ahead 0 and right -1, so -90 degrees, which the wrap
    // below turns into 270, the left.
    const float right = -(offset.x * std::cos(listener.yaw) - offset.z * std::sin(listener.yaw));
    SoundPlace place;
    // A source straight above or below keeps angle 0; atan2 of signed zeros could answer 180.
    if (ahead != 0.0f || right != 0.0f) {
        const float degrees = std::atan2(right, ahead) * 180.0f / std::numbers::pi_v<float>;
        place.angleDegrees = (static_cast<int>(std::lround(degrees)) + 360) % 360;
    }
    place.distance = static_cast<int>(std::lround(distance / hearingRange * 255.0f));
    return place;
}

void EffectTable::addCues(const WorldEvent& event, const Listener& listener, double now, std::vector<EffectCue>& cues) {
    switch (event.kind) {
    case WorldEventKind::spearThrown:
        cues.push_back({SoundEffect::spearThrow, soundChannels::spearThrow, std::nullopt});
        break;
    case WorldEventKind::animalHit:
        if (hits.pass(event.animal, now)) {
            addAnimalCue(SoundEffect::hit, soundChannels::animalBody(event.animal), event, listener, cues);
        }
        break;
    case WorldEventKind::animalKilled:
        // The killing strike reports animalHit first, so this cue follows any hit cue on the same
        // channel.
        addAnimalCue(SoundEffect::kill, soundChannels::animalBody(event.animal), event, listener, cues);
        break;
    case WorldEventKind::playerHurt:
        // Two animals touching the player in one step ask for a growl each but share the one hurt
        // key.
        if (growls.pass(event.animal, now)) {
            addAnimalCue(SoundEffect::growl, soundChannels::animalVoice(event.animal), event, listener, cues);
        }
        if (hurts.pass(playerKey, now)) {
            cues.push_back({SoundEffect::hurt, soundChannels::player, std::nullopt});
        }
        break;
    case WorldEventKind::gameOver:
        cues.push_back({SoundEffect::gameOver, soundChannels::gameOver, std::nullopt});
        break;
    }
}

std::vector<EffectCue> EffectTable::cuesFor(const WorldEvents& events, const Listener& listener, double now) {
    std::vector<EffectCue> cues;
    for (const WorldEvent& event : events) {
        addCues(event, listener, now, cues);
    }
    return cues;
}
