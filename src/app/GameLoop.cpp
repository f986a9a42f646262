#include "app/Game.h"

#include "gl/LiveObjects.h"
#include "hud/FlashLimit.h"
#include "round/GameOverText.h"
#include "rules/HeardSide.h"
#include "sound/EffectTable.h"
#include "sound/SoundPlayer.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <utility>

void Game::mainLoop() {
    // The pose line goes beside each frame-rate line.
    reportParticles = std::getenv("MIREHOLT_REPORT_PARTICLES") != nullptr;
    while (!quit) {
        const double now = glfwGetTime();
        windowState.iconified = glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE;
        quitOnConsoleByte();
        const double seconds = now - std::exchange(lastFrameStart, now);
        adaptQuality(seconds);
        const WindowReading input = readWindow();
        // Closed, the window may be gone already (destroyed from outside):
        // nothing more is drawn to it.
        if (input.closeRequested) break;
        playFrame(input, seconds);
        // A frame that rests to a slow pace says nothing of the load, nor
        // does one of a menu over the kept picture.
        uncountedFrame = pace.paused || pace.shortestFrame >= 1.0 / FrameRest::restingRate;
        if (std::exchange(screenshotWanted, false)) takeScreenshot();
        reportScreenshots();
        glfwSwapBuffers(window);
        glfwPollEvents();
        FrameRest::rest(now, glfwGetTime(), pace.shortestFrame);
    }
}

// One write for the whole line: the error stream flushes at every insertion,
// and a reader polling the file must never see half a line.
void Game::reportPose() {
    const Player& player = play.world().player();
    std::ostringstream line;
    line << "particles: " << sceneRenderer->fireParticleCount() << " at " << player.position().x << ' '
         << player.position().z << ' ' << player.horizontalAngle() << ' ' << player.verticalAngle() << ' '
         << quality.scale << '\n';
    std::cerr << line.str();
}

// How long the new round took to make, its ground uploaded and built by GL,
// and what GL holds then: a valley left behind would add to the count.
void Game::reportRound(std::chrono::steady_clock::time_point started) {
    glFinish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    const std::optional<std::uint32_t> seed = play.world().valley().valleySeed();
    std::cerr << "round: valley " << (seed ? std::to_string(*seed) : "classic") << " made in " << took.count() << " s, "
              << LiveObjects::count() << " GL objects\n";
}

void Game::adaptQuality(double frameSeconds) {
    const bool counted = !std::exchange(uncountedFrame, false);
    if (settings.automaticScale && counted) qualityLadder.addFrame(frameSeconds);
    quality = settings.automaticScale ? qualityLadder.quality() : FrameQuality();
}

void Game::resetQuality(FrameQuality start) {
    qualityLadder = QualityLadder();
    quality = start;
}

void Game::playFrame(const WindowReading& input, double seconds) {
    pace = FrameRest::pace(windowState, settings.pauseWhenUnfocused, settings.frameCap,
                           {menu.up() && !play.over(), play.over()});
    if (effectsHeld != (pace.paused && !play.over())) {
        effectsHeld = !effectsHeld;
        SoundPlayer::holdEffects(effectsHeld);
    }
    const auto stepDone = [this](FrameStep step) {
        if (afterStep) afterStep(step);
    };
    const float frameSeconds = static_cast<float>(seconds);
    const RenderSwitches switches{flags.wireframe, flags.shadows, flags.culling, flags.transparency};
    sceneRenderer->beginFrame(switches);

    const PlayerIntent intent = takeIntent(input, frameSeconds);
    // Paused, the world holds still: no animal, spear, bird or fire moves.
    if (pace.paused) {
        play.wait(seconds);
    } else {
        react(play.step(seconds, intent));
    }
    sceneRenderer->showPaused(pace.showPausedLabel);
    play.fitCamera(width, height, settings.fieldOfView);
    sceneRenderer->fitWindow(width, height);
    // Every frame: the options screen changes the settings in place.
    sceneRenderer->useStyle({settings.textScale, FlashLimit::share(settings.screenFlashes), settings.threatMarks});
    if (flags.showFps) {
        std::cout << "fps: " << 1.0 / seconds << std::endl;
        if (reportParticles) reportPose();
    }
    stepDone(FrameStep::rules);

    const double now = play.now();
    if (!pace.paused) sceneRenderer->advance(frameSeconds);
    sceneRenderer->showAimMarks(!menu.up());
    // Held still, the world looks as it did: its last picture is kept.
    const bool kept = pace.paused && sceneRenderer->drawKeptFrame(play.world(), now);
    if (!kept) sceneRenderer->drawFrame(play.shown(), play.camera(), switches, quality, now, stepDone);
    if (kept) stepDone(FrameStep::overlays);
    showMenus(input, frameSeconds);
    sceneRenderer->drawLines(now, menu.up());
}

void Game::react(const RoundNews& news) {
    showEvents(news.events);
    // Heard or not: the sound may be off, or no device there to play it.
    if (settings.captions) {
        for (const EffectCue& cue : news.cues) sceneRenderer->showCaption(EffectTable::caption(cue), play.now());
    }
    if (news.ended) {
        gameOver(*news.ended, news.cues);
        return;
    }
    for (const EffectCue& cue : news.cues) SoundPlayer::play(cue);
}

void Game::showEvents(const WorldEvents& events) {
    const double now = play.now();
    const Player& player = play.world().player();
    for (const WorldEvent& event : events) {
        if (event.kind == WorldEventKind::animalHit) {
            sceneRenderer->showHit(now, false);
            sceneRenderer->flashAnimal(event.animal, now);
        } else if (event.kind == WorldEventKind::animalKilled) {
            sceneRenderer->showHit(now, true);
        } else if (event.kind == WorldEventKind::playerHurt) {
            const float bearing = glm::radians(
                static_cast<float>(HeardSide::bearing(event.place, player.position(), player.horizontalAngle())));
            sceneRenderer->showHurt(now, player.health(), {std::sin(bearing), std::cos(bearing)});
        }
    }
}

// The round has said so on the console and kept its record; the world holds
// still until the player plays again or quits (a key on the console quits too).
void Game::gameOver(const RoundSummary& summary, const std::vector<EffectCue>& cues) {
    SoundPlayer::stopAll();
    for (const EffectCue& cue : cues) SoundPlayer::play(cue);
    menu.showGameOver(GameOverText::screenLines(summary), [this] { return play.now(); });
    pointerForMenus();
    if (isatty(STDIN_FILENO)) {
        consoleKeys.emplace();
        std::cout << "Press any key here to quit, or Enter in the game's window to play again" << std::endl;
    }
}

void Game::quitOnConsoleByte() {
    if (play.over() && console.byteArrived()) quit = true;
}

void Game::startNewRound() {
    const auto started = std::chrono::steady_clock::now();
    const std::optional<std::uint32_t> lastSeed = play.world().valley().valleySeed();
    const bool newGround =
        play.playAgain(Valley::chosen(settings.valley, Valley::freshSeed(lastSeed)), settings.difficulty);
    if (newGround) sceneRenderer->rebuildGround(play.world());
    if (reportParticles) reportRound(started);
    sceneRenderer->clearFeedback();
    consoleKeys.reset();
    throwAsked = false;
    menu.closeAll();
    pointerForMenus();
    SoundPlayer::setEnabled(flags.sound);
}
