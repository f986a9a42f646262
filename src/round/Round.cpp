/*
 * Plays rounds one after another on a clock that no new round resets. A step filters the throw,
 * advances the rules, refreshes the picture the camera is made from, then draws sound cues and, at
 * the round's end, a summary from the events. After that, steps only move the clock until
 * playAgain.
 */
#include "round/Round.h"

#include "files/RecordsFile.h"
#include "round/GameOverText.h"

Round::Round(const Valley& valley, Difficulty difficulty, std::ostream& console)
    : rules(valley, difficulty), picture(rules.pictured()), console(console) {}

void Round::keepRecordsIn(const std::filesystem::path& file, std::ostream& errors) {
    kept = RecordsFile::load(file, errors);
    recordsFile = file;
    recordErrors = &errors;
}

// The ask is held to the clock as it stood when it came, before this step.
RoundNews Round::step(double seconds, const PlayerIntent& intent) {
    RoundNews news;
    if (ended) {
        wait(seconds);
        return news;
    }
    PlayerIntent allowed = intent;
    // takeThrow runs only when a throw is asked, since granting one restarts the cooldown.
    allowed.throwSpear = intent.throwSpear && takeThrow();
    clock += seconds;
    news.events = rules.step(static_cast<float>(seconds), allowed);
    repaint();
    const Listener listener{rules.player().position(), rules.player().horizontalAngle()};
    news.cues = effects.cuesFor(news.events, listener, clock);
    if (World::endsTheRound(news.events)) news.ended = end();
    return news;
}

void Round::wait(double seconds) { clock += seconds; }

void Round::fitCamera(int width, int height, float fieldOfView) {
    // The last view goes in as the previous one, so a 0 by 0 window keeps its projection.
    view = Camera::of(picture.player(), width, height, view, fieldOfView);
}

bool Round::playAgain(const Valley& valley, Difficulty difficulty) {
    // Read before newRound replaces the valley; two valleys without a seed compare equal, so the
    // ground counts as unchanged.
    const std::optional<std::uint32_t> lastSeed = rules.valley().valleySeed();
    rules.newRound(valley, difficulty);
    repaint();
    ended = false;
    // A round begun at 90 s on the clock refuses throws up to and including 91 s.
    lastThrow = clock;
    return rules.valley().valleySeed() != lastSeed;
}

void Round::chooseDifficulty(Difficulty difficulty) {
    if (rules.difficulty() == difficulty) return;
    rules.newRound(rules.valley(), difficulty);
    repaint();
}

void Round::placePlayer(glm::vec3 eye, float yaw, float pitch) {
    rules.placePlayer(eye, yaw, pitch);
    repaint();
}

void Round::repaint() { picture = rules.pictured(); }

bool Round::takeThrow() {
    if (clock - lastThrow <= throwCooldownSeconds) return false;
    lastThrow = clock;
    return true;
}

// Told and kept at once: a crash on the game-over screen loses nothing.
RoundSummary Round::end() {
    ended = true;
    console << "GAME OVER!" << std::endl;
    console << GameOverText::consoleLine(rules.time(), rules.kills(), rules.valley().valleySeed()) << std::endl;
    RoundSummary summary{
        {rules.time(), rules.kills(), rules.godModeUsed(), rules.difficulty()}, {}, {}, rules.valley().valleySeed()};
    // Added before the copy below, so the summary's records include this round.
    summary.outcome = kept.add(summary.round, RecordsFile::today());
    summary.records = kept;
    RecordsFile::save(recordsFile, kept, *recordErrors);
    return summary;
}
