// When the hit mark and the hurt tint show, and how strongly.

#include "hud/HitMarkTiming.h"
#include "hud/HurtFade.h"

#include <gtest/gtest.h>

namespace {

TEST(HitMarkTiming, NothingBeforeAHitThenFullFadingToNothing) {
    HitMarkTiming timing;
    // Asked at time 0 on purpose: a hit time that merely started at 0 would show a full mark here.
    EXPECT_EQ(timing.strength(0.0), 0.0f);
    timing.hit(3.0, false);
    EXPECT_EQ(timing.strength(3.0), 1.0f);
    EXPECT_NEAR(timing.strength(3.0 + HitMarkTiming::hitShownFor / 2), 0.5f, 1e-4);
    EXPECT_EQ(timing.strength(3.0 + HitMarkTiming::hitShownFor), 0.0f);
    EXPECT_FALSE(timing.kill());
}

TEST(HitMarkTiming, AKillLastsLongerAndAHitDuringItDoesNotCutItShort) {
    HitMarkTiming timing;
    timing.hit(1.0, true);
    EXPECT_TRUE(timing.kill());
    EXPECT_GT(timing.strength(1.0 + HitMarkTiming::hitShownFor), 0.0f);
    // Falls while the kill's mark still shows, so it must not turn that mark into a plain hit's.
    timing.hit(1.1, false);
    EXPECT_TRUE(timing.kill());
    EXPECT_GT(timing.strength(1.0 + HitMarkTiming::hitShownFor + 0.05), 0.0f);
    // Once the kill's mark is gone, a hit shows its own.
    timing.hit(2.0, false);
    // Holds as long as a kill's mark, begun at 1.0, is over by 2.0.
    EXPECT_FALSE(timing.kill());
    EXPECT_EQ(timing.strength(2.0), 1.0f);
}

TEST(HurtFade, ModerateAndShortStrongerWithLessHealth) {
    HurtFade fade;
    EXPECT_EQ(fade.strength(0.0), 0.0f);
    struct Case {
        float health;
        float tint;
    };
    // Less health gives a stronger tint, and health outside 0 to 1 is held to that range: -0.5
    // counts as 0, 1.5 as 1.
    const Case cases[] = {{1.0f, HurtFade::fullHealthTint},
                          {0.5f, 0.275f},
                          {0.0f, HurtFade::strongestTint},
                          {-0.5f, HurtFade::strongestTint},
                          {1.5f, HurtFade::fullHealthTint}};
    for (const Case& c : cases) {
        // One fade serves all rows, so the last row also shows that a weaker hurt replaces a
        // stronger one.
        fade.hurt(10.0, c.health);
        EXPECT_NEAR(fade.strength(10.0), c.tint, 1e-5) << c.health;
        EXPECT_NEAR(fade.strength(10.0 + HurtFade::fadesFor / 2), c.tint / 2, 1e-5) << c.health;
        EXPECT_EQ(fade.strength(10.0 + HurtFade::fadesFor), 0.0f) << c.health;
    }
}

TEST(HurtFade, ANewHurtStartsTheFadeAgain) {
    HurtFade fade;
    fade.hurt(0.0, 0.8f);
    fade.hurt(0.3, 0.6f);
    // Just 0.2 seconds after the second hurt, though 0.5 after the first.
    EXPECT_GT(fade.strength(0.5), 0.0f);
}

}  // namespace
