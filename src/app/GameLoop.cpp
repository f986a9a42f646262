#include "app/Game.h"

#include "files/RecordsFile.h"
#include "gl/LiveObjects.h"
#include "hud/FlashLimit.h"
#include "round/GameOverText.h"
#include "rules/HeardSide.h"
#include "screens/GameOverScreen.h"
#include "sound/SoundPlayer.h"

#include <unistd.h>

#include <algorithm>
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
        followRound();
        pace = FrameRest::pace(windowState, settings.pauseWhenUnfocused, settings.frameCap,
                               {!screens.empty() && !roundOver, roundOver});
        if (effectsHeld != (pace.paused && !roundOver)) {
            effectsHeld = !effectsHeld;
            SoundPlayer::holdEffects(effectsHeld);
        }
        deltaTime = static_cast<float>(now - controls.frameTime);
        controls.frameTime = now;
        adaptQuality(deltaTime);
        // A frame that rests to a slow pace says nothing of the load, nor
        // does one of a menu over the kept picture.
        uncountedFrame = pace.paused || pace.shortestFrame >= 1.0 / FrameRest::restingRate;
        const WindowReading input = readWindow();
        // Closed, the window may be gone already (destroyed from outside):
        // nothing more is drawn to it.
        if (input.closeRequested) break;
        playFrame(input);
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
    const Player& player = world.player();
    std::ostringstream line;
    line << "particles: " << sceneRenderer->fireParticleCount() << " at " << player.position.x << ' '
         << player.position.z << ' ' << player.horizontalAngle << ' ' << player.verticalAngle << ' ' << quality.scale
         << '\n';
    std::cerr << line.str();
}

// How long the new round took to make, its ground uploaded and built by GL,
// and what GL holds then: a valley left behind would add to the count.
void Game::reportRound(std::chrono::steady_clock::time_point started) {
    glFinish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cerr << "round: valley "
              << (world.valley().valleySeed() ? std::to_string(*world.valley().valleySeed()) : "classic") << " made in "
              << took.count() << " s, " << LiveObjects::count() << " GL objects\n";
}

void Game::adaptQuality(double frameSeconds) {
    const bool counted = !std::exchange(uncountedFrame, false);
    if (controls.switches.automaticScale && counted) qualityLadder.addFrame(frameSeconds);
    quality = controls.switches.automaticScale ? qualityLadder.quality() : FrameQuality();
}

void Game::playFrame(const WindowReading& input) {
    const auto stepDone = [this](FrameStep step) {
        if (afterStep) afterStep(step);
    };
    const RenderSwitches switches = controls.renderSwitches();
    sceneRenderer->beginFrame(switches);

    const PlayerIntent playerControls = takeControls(input);
    // Paused, the world holds still: no animal, spear, bird or fire moves.
    const WorldEvents events = pace.paused ? WorldEvents() : world.step(deltaTime, playerControls);
    sceneRenderer->showPaused(pace.showPausedLabel);
    // Drawn between the rules' last two steps, where this frame falls.
    const World shown = world.pictured();
    camera = Camera::of(shown.player(), width, height, camera, settings.fieldOfView);
    sceneRenderer->followWindowSize(width, height);
    // Every frame: the options screen changes the settings in place.
    sceneRenderer->follow({settings.textScale, FlashLimit::share(settings.screenFlashes), settings.threatMarks});
    if (controls.switches.showFps) {
        std::cout << "fps: " << 1.0 / static_cast<double>(deltaTime) << std::endl;
        if (reportParticles) reportPose();
    }
    react(events);
    stepDone(FrameStep::rules);

    if (!pace.paused) sceneRenderer->advance(deltaTime);
    sceneRenderer->showAimMarks(screens.empty());
    // Held still, the world looks as it did: its last picture is kept.
    const bool kept = pace.paused && sceneRenderer->drawKeptFrame(world, controls.frameTime);
    if (!kept) sceneRenderer->drawFrame(shown, camera, switches, quality, controls.frameTime, stepDone);
    if (kept) stepDone(FrameStep::overlays);
    showMenus(input);
    narrateFrame();
    sceneRenderer->drawLines(controls.frameTime, !screens.empty());
}

void Game::react(const WorldEvents& events) {
    const double now = controls.frameTime;
    showEvents(events, now);
    const Listener listener{world.player().position, world.player().horizontalAngle};
    const std::vector<EffectCue> cues = effects.cuesFor(events, listener, now);
    // Heard or not: the sound may be off, or no device there to play it.
    if (settings.captions && sceneRenderer) {
        for (const EffectCue& cue : cues) sceneRenderer->showCaption(EffectTable::caption(cue), now);
    }
    const bool over = std::any_of(events.begin(), events.end(),
                                  [](const WorldEvent& event) { return event.kind == WorldEventKind::gameOver; });
    if (over) {
        gameOver(cues);
        return;
    }
    for (const EffectCue& cue : cues) SoundPlayer::play(cue);
}

void Game::showEvents(const WorldEvents& events, double now) {
    if (!sceneRenderer) return;
    for (const WorldEvent& event : events) {
        if (event.kind == WorldEventKind::animalHit) {
            sceneRenderer->showHit(now, false);
            sceneRenderer->flashAnimal(event.animal, now);
        } else if (event.kind == WorldEventKind::animalKilled) {
            sceneRenderer->showHit(now, true);
        } else if (event.kind == WorldEventKind::playerHurt) {
            const float bearing = glm::radians(static_cast<float>(
                HeardSide::bearing(event.place, world.player().position, world.player().horizontalAngle)));
            sceneRenderer->showHurt(now, world.player().health, {std::sin(bearing), std::cos(bearing)});
        }
    }
}

void Game::gameOver(const std::vector<EffectCue>& cues) {
    std::cout << "GAME OVER!" << std::endl;
    std::cout << GameOverText::consoleLine(world.time(), world.kills(), world.valley().valleySeed()) << std::endl;
    SoundPlayer::stopAll();
    for (const EffectCue& cue : cues) SoundPlayer::play(cue);
    RoundSummary summary{
        {world.time(), world.kills(), world.godModeUsed(), world.difficulty()}, {}, {}, world.valley().valleySeed()};
    summary.outcome = records.add(summary.round, RecordsFile::today());
    summary.records = records;
    // Kept now, not at exit: a crash on the game-over screen loses nothing.
    RecordsFile::save(keptFiles.records, records, std::cerr);
    screens.clear();
    openScreen(
        std::make_unique<GameOverScreen>(GameOverText::screenLines(summary), [this] { return controls.frameTime; }));
    showPointer(true);
    roundOver = true;
    if (isatty(STDIN_FILENO)) {
        consoleKeys.emplace();
        std::cout << "Press any key here to quit, or Enter in the game's window to play again" << std::endl;
    }
}

void Game::followRound() {
    if (roundOver && console.byteArrived()) quit = true;
}

void Game::startNewRound() {
    const auto started = std::chrono::steady_clock::now();
    const std::optional<std::uint32_t> lastSeed = world.valley().valleySeed();
    world.newRound(Valley::chosen(settings.valley, Valley::freshSeed(lastSeed)), settings.difficulty);
    if (sceneRenderer && world.valley().valleySeed() != lastSeed) sceneRenderer->rebuildGround(world);
    if (reportParticles && sceneRenderer) reportRound(started);
    roundOver = false;
    if (sceneRenderer) sceneRenderer->clearFeedback();
    consoleKeys.reset();
    controls.throwArmed = false;
    controls.lastThrowTime = controls.frameTime;
    closeMenus();
    SoundPlayer::setEnabled(controls.switches.sound);
}
