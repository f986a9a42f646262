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
    const Case cases[] = {{1.0f, HurtFade::fullHealthTint},
                          {0.5f, 0.275f},
                          {0.0f, HurtFade::strongestTint},
                          {-0.5f, HurtFade::strongestTint},
                          {1.5f, HurtFade::fullHealthTint}};
    double at = 10.0;
    for (const Case& c : cases) {
        fade.hurt(at, c.health);
        EXPECT_NEAR(fade.strength(at), c.tint, 1e-5) << c.health;
        EXPECT_NEAR(fade.strength(at + HurtFade::fadesFor / 2), c.tint / 2, 1e-5) << c.health;
        EXPECT_EQ(fade.strength(at + HurtFade::fadesFor), 0.0f) << c.health;
        at += 1.0;
    }
}

// Visible rises of the tint, sampled every millisecond over `seconds` of
// hurts every `gap` seconds.
int risesUnder(double gap, double seconds) {
    HurtFade fade;
    int rises = 0;
    float before = 0.0f;
    double nextHurt = 0.0;
    for (double t = 0.0; t < seconds; t += 0.001) {
        if (t >= nextHurt) {
            fade.hurt(t, 0.5f);
            nextHurt += gap;
        }
        const float now = fade.strength(t);
        if (now - before > FlashLimit::visibleRise * HurtFade::strongestTint) ++rises;
        before = now;
    }
    return rises;
}

// However the hurts come, the tint flashes at most three times a second; a
// hurt every frame of a lasting contact holds it up instead.
TEST(HurtFade, FlashesAtMostThreeTimesASecond) {
    for (const double gap : {0.05, 0.15, 0.2, 0.3, 0.34, 0.5}) EXPECT_LE(risesUnder(gap, 3.0), 9) << gap;
    EXPECT_EQ(risesUnder(1.0 / 60.0, 3.0), 1) << "a lasting contact";
    EXPECT_EQ(risesUnder(0.5, 3.0), 6) << "hurts far enough apart each flash";
}

TEST(HurtFade, ANewHurtStartsTheFadeAgain) {
    HurtFade fade;
    fade.hurt(0.0, 0.8f);
    fade.hurt(0.35, 0.6f);
    EXPECT_GT(fade.strength(0.6), 0.0f);
}

}  // namespace
