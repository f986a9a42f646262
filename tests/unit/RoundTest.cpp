/*
 * Plays rounds through Round by handing it frame lengths and player intents, then checks its news,
 * world, picture, console text and records. The fixture builds a fresh round for each test, with
 * string streams in place of the console and the error output. step() moves the round's clock and,
 * until the round is over, the world; wait() moves the clock alone, and several tests rest on that
 * difference. Moving copies the changing parts of a world, so that a state from before can be
 * compared with one from after.
 */
#include "ScratchFolder.h"

#include "files/RecordsFile.h"
#include "round/GameOverText.h"
#include "round/Round.h"
#include "rules/DifficultyRules.h"
#include "rules/IdleRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

PlayerIntent throwing() {
    PlayerIntent intent;
    intent.throwSpear = true;
    return intent;
}

// Counts the throws instead of looking for one, so a step that threw two spears would fail a check
// for one.
int throwsIn(const RoundNews& news) {
    return static_cast<int>(std::count_if(news.events.begin(), news.events.end(), [](const WorldEvent& event) {
        return event.kind == WorldEventKind::spearThrown;
    }));
}

// What of the world a step may move.
struct Moving {
    // Copies the values out: the reference from round.world() shows the world as it is now and
    // could not serve as a "before".
    explicit Moving(const World& world)
        : time(world.time()), eye(world.player().position()), spear(world.spear().pose), bird(world.bird().pose) {
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = world.animals()[i].place;
    }
    // Compares member by member and exactly, so even the smallest drift in a float counts as
    // movement.
    bool operator==(const Moving&) const = default;

    double time;
    glm::vec3 eye;
    glm::mat4 spear;
    glm::mat4 bird;
    std::array<glm::vec3, scene::animalCount> places{};
};

// A round in the classic valley at normal difficulty whose console is a
// string, its records kept in a scratch folder.
class RoundPlay : public ScratchFolder {
protected:
    // The records path is built from the base fixture's root, so the base set-up runs first.
    void SetUp() override {
        ScratchFolder::SetUp();
        round.keepRecordsIn(recordsFile(), errors);
    }

    std::filesystem::path recordsFile() const { return root / "records.ini"; }

    // Frames of a player standing still until the bears have them, or ten
    // minutes; the news of the last.
    RoundNews standUntilCaught() {
        RoundNews news;
        // 36000 frames of a sixtieth of a second make 600 seconds. Each step overwrites the news,
        // so what is returned belongs to the step that ended the round, or to the last one tried.
        for (int frame = 0; frame < 36000 && !news.ended; ++frame) news = round.step(frameSeconds, {});
        return news;
    }

    // The streams are declared before the round: members are built in this order and destroyed in
    // reverse, so the console exists before the round is given it and outlives the round.
    std::ostringstream console;
    std::ostringstream errors;
    Round round{Valley::classic(), Difficulty::normal, console};
};

TEST_F(RoundPlay, AStandingPlayerIsCaughtAndTheRoundIsToldAndKept) {
    const RoundNews last = standUntilCaught();
    ASSERT_TRUE(last.ended) << "still standing after ten minutes";
    EXPECT_TRUE(round.over());
    const World& world = round.world();
    EXPECT_EQ(world.player().health(), 0.0f);
    // Exact equality of doubles on purpose: the round played frame by frame has to end at the very
    // time IdleRound works out, not merely near it.
    EXPECT_EQ(world.time(), IdleRound::seconds(Valley::classic(), Difficulty::normal)) << "not the idle round's end";
    EXPECT_EQ(last.ended->round.seconds, world.time());
    EXPECT_EQ(last.ended->round.kills, world.kills());
    EXPECT_EQ(last.ended->round.difficulty, Difficulty::normal);
    EXPECT_TRUE(World::endsTheRound(last.events));
    EXPECT_TRUE(std::any_of(last.cues.begin(), last.cues.end(),
                            [](const EffectCue& cue) { return cue.effect == SoundEffect::gameOver; }));

    // The whole console is compared, so a line printed earlier in the round would fail here too.
    EXPECT_EQ(console.str(), "GAME OVER!\n" + GameOverText::consoleLine(world.time(), world.kills()) + "\n");
    const RecordTally& tally = round.records().at(Difficulty::normal);
    EXPECT_EQ(tally.roundsPlayed, 1);
    EXPECT_EQ(tally.bestSeconds, world.time());
    // The news carries the records with this round already counted in, the same as the round
    // itself holds.
    EXPECT_EQ(last.ended->records, round.records());
    std::ostringstream notes;
    EXPECT_EQ(RecordsFile::load(recordsFile(), notes), round.records()) << "not kept on disk";
    EXPECT_EQ(errors.str() + notes.str(), "");
}

TEST_F(RoundPlay, StepsAfterTheEndMoveNothingAndTellNothing) {
    ASSERT_TRUE(standUntilCaught().ended);
    const Moving atTheEnd(round.world());
    // The world stands still after the end but the clock does not: ten steps of 0.25 s must add
    // 2.5 s to now().
    const double endedAt = round.now();
    PlayerIntent walkingAndThrowing = throwing();
    walkingAndThrowing.forward = true;
    for (int frame = 0; frame < 10; ++frame) {
        const RoundNews news = round.step(0.25, walkingAndThrowing);
        EXPECT_TRUE(news.events.empty()) << "frame " << frame;
        EXPECT_TRUE(news.cues.empty()) << "frame " << frame;
        EXPECT_FALSE(news.ended) << "frame " << frame;
    }
    EXPECT_TRUE(Moving(round.world()) == atTheEnd);
    EXPECT_DOUBLE_EQ(round.now(), endedAt + 2.5);
    EXPECT_EQ(round.records().at(Difficulty::normal).roundsPlayed, 1);
    // The first and the last find meet at one place when the line was printed once; a second
    // telling would part them.
    EXPECT_EQ(console.str().find("GAME OVER!"), console.str().rfind("GAME OVER!")) << "told twice";
}

// The clock counts in exact binary fractions, so the cooldown's edge is met
// exactly; no frame of it waits on the wall clock.
TEST_F(RoundPlay, AThrowFliesOnlyMoreThanASecondAfterTheLastOnTheRoundsClock) {
    struct Frame {
        double waited;  // held still before the step
        double seconds;
        bool asked;
        bool flies;
        const char* what;
    };
    // A throw is timed by the clock at the start of its frame. The rows start at 0, 1.5, 1.75, 2,
    // 2.5, 2.75 and 3 s: the throw at 1.5 makes 2.5 exactly a second later, which is refused, and
    // 2.75 is allowed. The last frame ends at 4.25, 1.5 s after that throw, yet is refused because
    // it began at 3.
    const Frame frames[] = {
        {0.0, 0.5, true, false, "in the round's first second"},
        {1.0, 0.25, true, true, "a second and a half in"},
        {0.0, 0.25, true, false, "a quarter second after it"},
        {0.0, 0.5, false, false, "no ask"},
        {0.0, 0.25, true, false, "exactly a second after the last throw"},
        {0.0, 0.25, true, true, "a second and a quarter after it, the refused asks between"},
        {0.0, 1.25, true, false, "a quarter second after it, in a frame of a second and a quarter"},
    };
    for (const Frame& frame : frames) {
        round.wait(frame.waited);
        const RoundNews news = round.step(frame.seconds, frame.asked ? throwing() : PlayerIntent{});
        EXPECT_EQ(throwsIn(news), frame.flies ? 1 : 0) << frame.what;
        ASSERT_FALSE(round.over()) << frame.what;
    }
}

TEST_F(RoundPlay, WaitingHoldsTheWorldAndItsPictureWhileTheClockRuns) {
    // One whole step is taken and half a step is left over, which puts the picture apart from the
    // rules' world.
    round.step(1.5 * World::stepSeconds, {});
    const Moving rules(round.world());
    const Moving shown(round.shown());
    // Were the two equal, the checks below could not tell a held picture from one that had jumped
    // to the world's state.
    ASSERT_FALSE(rules == shown) << "the picture should fall between two steps";
    const double before = round.now();
    for (int frame = 0; frame < 120; ++frame) round.wait(frameSeconds);
    EXPECT_TRUE(Moving(round.world()) == rules);
    EXPECT_TRUE(Moving(round.shown()) == shown);
    // A sixtieth has no exact binary form, so 120 of them add up to 2 s only within rounding.
    EXPECT_NEAR(round.now(), before + 2.0, 1e-9);
}

TEST_F(RoundPlay, PlayAgainGivesAFreshWorldAtTheNewDifficulty) {
    ASSERT_TRUE(standUntilCaught().ended);
    // playAgain() returns whether the ground differs from the round before: false for the same
    // valley even though the difficulty changed, true when a seed replaces the classic one.
    EXPECT_FALSE(round.playAgain(Valley::classic(), Difficulty::hard)) << "the same ground";
    EXPECT_FALSE(round.over());
    // This reference is read again after the second playAgain() below, so the round has to renew
    // its world in place.
    const World& world = round.world();
    EXPECT_EQ(world.difficulty(), Difficulty::hard);
    EXPECT_EQ(world.time(), 0.0);
    EXPECT_EQ(world.player().health(), 1.0f);
    EXPECT_EQ(world.animals()[0].speed, DifficultyRules::of(Difficulty::hard).animalSpeed);
    EXPECT_EQ(Moving(round.shown()), Moving(world));
    EXPECT_EQ(throwsIn(round.step(0.5, throwing())), 0) << "a throw in the new round's first second";
    EXPECT_GT(world.time(), 0.0) << "the new round does not step";

    EXPECT_TRUE(round.playAgain(Valley::seeded(7), Difficulty::gentle)) << "a seed's ground";
    EXPECT_EQ(world.valley().valleySeed(), std::optional<std::uint32_t>(7));
    EXPECT_EQ(world.difficulty(), Difficulty::gentle);
    EXPECT_FALSE(round.playAgain(Valley::seeded(7), Difficulty::gentle)) << "the same seed's ground";
}

TEST_F(RoundPlay, ADifficultyChosenBeforeTheStartMakesTheWorldAnew) {
    round.chooseDifficulty(Difficulty::gentle);
    EXPECT_EQ(round.world().difficulty(), Difficulty::gentle);
    EXPECT_EQ(round.world().animals()[0].speed, DifficultyRules::of(Difficulty::gentle).animalSpeed);
    round.step(0.5, {});
    round.chooseDifficulty(Difficulty::gentle);
    // A world made anew would stand at time 0, so a time above it shows that the step before was
    // kept.
    EXPECT_GT(round.world().time(), 0.0) << "the same difficulty keeps the world";
}

TEST_F(RoundPlay, APlacedPlayerIsDrawnAndSeenWhereTheyStand) {
    // With half a step left over, a picture blended from the old place and the new would show the
    // player somewhere between them; the exact comparisons below rule that out.
    round.step(1.5 * World::stepSeconds, {});
    const glm::vec3 eye(10.0f, 3.0f, 12.0f);
    round.placePlayer(eye, 0.5f, -0.2f);
    round.fitCamera(640, 360, Camera::usualFieldOfView);
    EXPECT_EQ(round.shown().player().position(), eye);
    EXPECT_EQ(round.shown().player().horizontalAngle(), 0.5f);
    EXPECT_EQ(round.camera().eye, eye);
}

}  // namespace
