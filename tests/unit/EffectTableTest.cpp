/*
 * Checks how world events become sound cues: which effect, on which channel, at what angle and
 * distance from the listener, and how often. Events are built by hand and passed to a table
 * together with a listener and a time in seconds, so no audio device or real clock is involved.
 * The table remembers what it played between calls, so tests of single events use a fresh one,
 * while tests of repetition keep one table and move the time forward.
 */
#include "sound/EffectTable.h"
#include "sound/SoundChannels.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

constexpr float halfPi = 0.5f * std::numbers::pi_v<float>;

// The defaults suit events without an animal or a place, such as the end of the game.
WorldEvent event(WorldEventKind kind, int animal = -1, glm::vec3 place = glm::vec3(0.0f)) {
    WorldEvent e{kind};
    e.animal = animal;
    e.place = place;
    return e;
}

struct ExpectedCue {
    SoundEffect effect;
    int channel;
    // Only whether the cue has a place; the angle and distance are checked in a test of their own.
    bool placed;
};

struct EventCase {
    const char* what;
    WorldEvent event;
    // In the order the table must return them: for a hurt player the growl comes before the cry.
    std::vector<ExpectedCue> cues;
};

// A fresh table, so no gate holds anything back: which effect, on which
// channel, placed around the listener or not.
TEST(EffectTable, EachEventPlaysItsEffectsOnTheirChannels) {
    const glm::vec3 near(1.0f, 0.0f, 2.0f);
    const EventCase cases[] = {
        {"throw",
         event(WorldEventKind::spearThrown, -1, near),
         {{SoundEffect::spearThrow, soundChannels::spearThrow, false}}},
        {"hit", event(WorldEventKind::animalHit, 2, near), {{SoundEffect::hit, soundChannels::animalBody(2), true}}},
        {"kill",
         event(WorldEventKind::animalKilled, 1, near),
         {{SoundEffect::kill, soundChannels::animalBody(1), true}}},
        {"hurt",
         event(WorldEventKind::playerHurt, 3, near),
         {{SoundEffect::growl, soundChannels::animalVoice(3), true},
          {SoundEffect::hurt, soundChannels::player, false}}},
        {"game over", event(WorldEventKind::gameOver), {{SoundEffect::gameOver, soundChannels::gameOver, false}}},
    };
    for (const EventCase& c : cases) {
        EffectTable table;
        const std::vector<EffectCue> cues = table.cuesFor({c.event}, Listener{}, 10.0);
        // Stops the test on a mismatch, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(cues.size(), c.cues.size()) << c.what;
        for (std::size_t i = 0; i < cues.size(); ++i) {
            EXPECT_EQ(cues[i].effect, c.cues[i].effect) << c.what;
            EXPECT_EQ(cues[i].channel, c.cues[i].channel) << c.what;
            EXPECT_EQ(cues[i].place.has_value(), c.cues[i].placed) << c.what;
        }
    }
}

// Every sound has a channel to itself: none is the ambience's, and no two
// animals' voices or bodies meet while there are channels enough.
TEST(SoundChannels, NoTwoSoundsShareAChannel) {
    std::vector<int> channels{soundChannels::ambience, soundChannels::spearThrow, soundChannels::player,
                              soundChannels::gameOver};
    for (int animal = 0; animal < soundChannels::animalsWithOwnChannels; ++animal) {
        channels.push_back(soundChannels::animalVoice(animal));
        channels.push_back(soundChannels::animalBody(animal));
    }
    // adjacent_find sees only neighbours, so equal channels must be brought together first;
    // afterwards the last element is also the highest channel.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end());
    EXPECT_LT(channels.back(), soundChannels::count);
    // Animals beyond the last channel start again from the first.
    EXPECT_EQ(soundChannels::animalVoice(soundChannels::animalsWithOwnChannels), soundChannels::animalVoice(0));
    // An index of -1 wraps to the last animal, which a plain C++ remainder wouldn't do, since -1 %
    // n is -1.
    EXPECT_EQ(soundChannels::animalBody(-1), soundChannels::animalBody(soundChannels::animalsWithOwnChannels - 1));
}

struct PlaceCase {
    glm::vec3 listener;
    float yaw;
    glm::vec3 animal;
    // Degrees clockwise from the direction of view: 0 ahead, 90 right, 180 behind, 270 left.
    int angle;
    int distance;
};

// Looking along +z (yaw 0) the player's right is -x; a quarter turn (yaw pi/2)
// looks along +x with +z on the right.
TEST(EffectTable, PlacesAnAnimalByItsDirectionAndDistance) {
    // Distance grows by 17 a unit: 5 units give 85, the diagonal of 3 and 3 is about 4.24 and
    // gives 72, and the end of the range gives 255. Height counts too, so an animal 3 units
    // straight below is at 51, with angle 0 because it has no horizontal direction.
    const PlaceCase cases[] = {
        {{0, 0, 0}, 0.0f, {0, 0, 5}, 0, 85},
        {{0, 0, 0}, 0.0f, {-5, 0, 0}, 90, 85},
        {{0, 0, 0}, 0.0f, {0, 0, -5}, 180, 85},
        {{0, 0, 0}, 0.0f, {5, 0, 0}, 270, 85},
        {{0, 0, 0}, 0.0f, {-3, 0, 3}, 45, 72},
        {{0, 0, 0}, halfPi, {5, 0, 0}, 0, 85},
        {{0, 0, 0}, halfPi, {0, 0, 5}, 90, 85},
        {{10, 2, 10}, 2.0f * halfPi, {10, 2, 5}, 0, 85},
        {{10, 2, 10}, 2.0f * halfPi, {15, 2, 10}, 90, 85},
        {{10, 2, 10}, 2.0f * halfPi, {5, 2, 10}, 270, 85},
        {{0, 3, 0}, 0.0f, {0, 0, 0}, 0, 51},
        {{0, 0, 0}, 0.0f, {0, 0, 0}, 0, 0},
        {{0, 0, 0}, 0.0f, {0, 0, EffectTable::hearingRange}, 0, 255},
    };
    for (const PlaceCase& c : cases) {
        const std::optional<SoundPlace> place = EffectTable::placeOf(c.animal, {c.listener, c.yaw});
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->angleDegrees, c.angle) << c.animal.x << ", " << c.animal.z << " yaw " << c.yaw;
        EXPECT_EQ(place->distance, c.distance) << c.animal.x << ", " << c.animal.z << " yaw " << c.yaw;
    }
    // Exactly at the range an animal still has a place, as the last row shows; just beyond it
    // there is none.
    EXPECT_FALSE(EffectTable::placeOf({0, 0, EffectTable::hearingRange + 0.1f}, Listener{}).has_value());
    EffectTable table;
    EXPECT_TRUE(table.cuesFor({event(WorldEventKind::animalKilled, 0, {0, 0, 40})}, Listener{}, 0.0).empty())
        << "a kill out of earshot";
}

// A bear touching the player for seconds on end, one hurt event a frame.
class LastingContact : public ::testing::Test {
protected:
    // A sixteenth is exact in binary, so adding it up gives exact times and the tests can compare
    // them without drift.
    static constexpr double frame = 1.0 / 16.0;

    // Plays `seconds` of contact by `animals` from `start`; counts what was played.
    void touch(std::vector<int> animals, double start, double seconds) {
        // The end is excluded, so a contact that starts where another stopped doesn't repeat a
        // frame.
        for (double t = start; t < start + seconds; t += frame) {
            WorldEvents events;
            for (int animal : animals) events.push_back(event(WorldEventKind::playerHurt, animal, {0, 0, 0.2f}));
            for (const EffectCue& cue : table.cuesFor(events, Listener{}, t)) {
                if (cue.effect == SoundEffect::growl) growlTimes.push_back({cue.channel, t});
                if (cue.effect == SoundEffect::hurt) ++hurts;
            }
        }
    }

    struct Growl {
        int channel;
        double time;
    };

    // Kept across calls to touch, so its timing carries over from one stretch of contact to the
    // next.
    EffectTable table;
    std::vector<Growl> growlTimes;
    int hurts = 0;
};

TEST_F(LastingContact, GrowlsAtOnceThenEveryFewSecondsAndCriesTwiceASecond) {
    touch({0}, 0.0, 7.0);
    // Growls at 0, one interval and two intervals; a third interval must not fit into the 7
    // seconds.
    ASSERT_EQ(growlTimes.size(), 3u);
    EXPECT_DOUBLE_EQ(growlTimes[0].time, 0.0);
    EXPECT_DOUBLE_EQ(growlTimes[1].time, EffectTable::growlInterval);
    EXPECT_DOUBLE_EQ(growlTimes[2].time, 2.0 * EffectTable::growlInterval);
    // One cry every half second, from 0 to 6.5.
    EXPECT_EQ(hurts, 14);
}

TEST_F(LastingContact, ANewContactAfterABreakGrowlsAtOnceAShortGapDoesNot) {
    touch({0}, 0.0, 0.5);
    // The last frame of the first contact is at 0.4375, so the gap is about 0.31 seconds and
    // doesn't count as a break.
    touch({0}, 0.75, 0.25);
    ASSERT_EQ(growlTimes.size(), 1u) << "a flicker of the contact is the same contact";
    // Well before the next growl of a lasting contact would be due.
    touch({0}, 2.0, 0.5);
    // The contact stopped at 0.9375, and a pause of just over a second is enough to make the next
    // one new.
    ASSERT_EQ(growlTimes.size(), 2u);
    EXPECT_DOUBLE_EQ(growlTimes[1].time, 2.0);
}

TEST_F(LastingContact, EachBearGrowlsOnItsOwnVoiceWhileThePlayerCriesOnce) {
    touch({0}, 0.0, 1.0);
    // The second bear joins at 1 second and growls at once, although the first is still waiting
    // for its next growl.
    touch({0, 1}, 1.0, 0.25);
    ASSERT_EQ(growlTimes.size(), 2u);
    EXPECT_EQ(growlTimes[1].channel, soundChannels::animalVoice(1));
    EXPECT_DOUBLE_EQ(growlTimes[1].time, 1.0);
    EXPECT_EQ(hurts, 3) << "at 0, 0.5 and 1 s, not once more for the second bear";
}

// A spear passing through an animal hits it on several frames in a row.
TEST(EffectTable, ASpearPassingThroughThudsOnce) {
    EffectTable table;
    int thuds = 0;
    for (int frame = 0; frame < 5; ++frame) {
        // Each call returns one cue or none, so the sizes add up to the number of thuds over five
        // frames, less than a tenth of a second.
        thuds += static_cast<int>(
            table.cuesFor({event(WorldEventKind::animalHit, 2, {0, 0, 3})}, Listener{}, frame / 60.0).size());
    }
    EXPECT_EQ(thuds, 1);
    // The hold is kept for each animal separately, so a hit on animal 3 isn't silenced by the one
    // on animal 2.
    EXPECT_EQ(table.cuesFor({event(WorldEventKind::animalHit, 3, {0, 0, 3})}, Listener{}, 5 / 60.0).size(), 1u)
        << "another animal hit at the same time";
}

}  // namespace
