#include "rules/HeardSide.h"
#include "sound/EffectTable.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

constexpr float halfPi = 0.5f * std::numbers::pi_v<float>;

// Looking along +z (yaw 0) the player's right is -x; a quarter turn looks
// along +x with +z on the right. The sides change halfway between names.
TEST(CaptionSide, NamesTheSideOfTheSourceAgainstTheGaze) {
    struct Case {
        glm::vec3 listener;
        float yaw;
        glm::vec3 source;
        const char* side;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.0f, {0, 0, 5}, "ahead"},
        {{0, 0, 0}, 0.0f, {-5, 0, 0}, "right"},
        {{0, 0, 0}, 0.0f, {0, 0, -5}, "behind"},
        {{0, 0, 0}, 0.0f, {5, 0, 0}, "left"},
        {{0, 0, 0}, 0.0f, {3, 0, -3}, "behind left"},
        {{0, 0, 0}, 0.0f, {-3, 0, 3}, "ahead right"},
        {{0, 0, 0}, 0.0f, {-3, 0, -3}, "behind right"},
        {{0, 0, 0}, 0.0f, {3, 0, 3}, "ahead left"},
        {{0, 0, 0}, halfPi, {0, 0, 5}, "right"},
        {{0, 0, 0}, halfPi, {-5, 0, 0}, "behind"},
        {{10, 2, 10}, 3.14f, {10, 2, 15}, "behind"},
        {{10, 2, 10}, 3.14f, {15, 9, 10}, "right"},
        // 22 degrees off ahead is still ahead, 23 already ahead right.
        {{0, 0, 0}, 0.0f, {-std::tan(0.38397f) * 10.0f, 0, 10}, "ahead"},
        {{0, 0, 0}, 0.0f, {-std::tan(0.40143f) * 10.0f, 0, 10}, "ahead right"},
    };
    for (const Case& c : cases) {
        const int bearing = HeardSide::bearing(c.source, c.listener, c.yaw);
        EXPECT_STREQ(HeardSide::name(bearing), c.side) << c.source.x << ", " << c.source.z << " yaw " << c.yaw;
    }
}

// The caption's side is the one the sound is panned from; the player's cry
// takes the side of the animal that hurt him, the throw none.
TEST(CaptionSide, CaptionsNameTheSideTheSoundComesFrom) {
    const Listener listener{{0, 0, 0}, 0.0f};
    WorldEvent hurt{WorldEventKind::playerHurt, 2};
    hurt.place = {0.1f, 0.0f, -0.1f};
    WorldEvent thrown{WorldEventKind::spearThrown};
    EffectTable table;
    std::vector<std::string> captions;
    for (const EffectCue& cue : table.cuesFor({hurt, thrown}, listener, 0.0))
        captions.push_back(EffectTable::caption(cue));
    const std::vector<std::string> expected = {"[bear growls, behind left]", "[you are hurt, behind left]",
                                               "[spear thrown]"};
    EXPECT_EQ(captions, expected);
}

}  // namespace
