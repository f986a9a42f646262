#pragma once

#include "app/FrameRest.h"
#include "app/ScreenshotWriter.h"
#include "app/WindowReading.h"
#include "console/ConsoleInput.h"
#include "console/TerminalKeyMode.h"
#include "files/Settings.h"
#include "files/Switches.h"
#include "input/Bindings.h"
#include "input/CursorLook.h"
#include "input/Gamepad.h"
#include "menus/Menus.h"
#include "renderer/Renderer.h"
#include "round/Round.h"
#include "view/QualityLadder.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <glm/glm.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The shell of the game: the window, its callbacks and the frame loop. Each
// frame it reads the window and the pad, steps the round (the rules, without
// GL), draws it with the renderer, and gives the input to the menus when one
// is up, then follows what the round and the menus ask (sound, marks on the
// screen, the window, a new round).
class Game {
public:
    // The window opens at the settings' size.
    explicit Game(const Settings& settings = Settings(), const Bindings& bindings = Bindings());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the window, loads and builds everything and runs the frames until
    // the player quits. The caller destroys the Game before it closes the
    // window system, so every GL object goes while its context still exists.
    void run();
    // Opens the window and builds everything, without running the frames.
    void initWindow();
    // The game starts on the welcome screen: the player has no settings yet.
    void greetOnStart() { welcomeWanted = true; }
    // Draws into a window opened elsewhere and current already, instead of
    // opening one: the GL tests' shared hidden window.
    void useWindow(GLFWwindow* opened);
    // Builds the renderer and the menus' layer for the current context and
    // starts the sound.
    void buildRenderer();
    // One frame, `seconds` after the last, without the swap and the event
    // poll: the round steps, then the passes, the overlays and any menu draw
    // it into framebuffer 0.
    void playFrame(const WindowReading& input, double seconds);

    // The player's intent for this frame's step from the window's reading,
    // the presses since the last frame and the pad, `seconds` after the last
    // reading; quits on Escape or a close request.
    PlayerIntent takeIntent(const WindowReading& input, float seconds);
    // Input, as the window's callbacks deliver it: to the menu on top, or to
    // play when none is up.
    void onKey(int key, int action);
    void onMouseButton(int button, int action);
    void onScroll(double notches);
    // The first pad's state for the next frame, as the window system gives
    // it at each frame while a pad is there: a button or a stick is held for
    // as many frames as it is given.
    void onGamepad(const GLFWgamepadstate& state);
    // A line on the console and the same words on screen for two seconds
    // (a line end of its own is dropped), spoken when narrating.
    void say(std::string line);
    // Narration in this run whatever the settings say.
    void narrateThisRun() { menu.narrateThisRun(); }
    // Counts a frame's wall-clock length (not the first's) and sets this
    // frame's quality; the whole picture when the automatic scale is off.
    void adaptQuality(double frameSeconds);
    // A fresh ladder, and `quality` for the frames until the next
    // adaptQuality: the benchmarks time a view at a scale of their choice.
    void resetQuality(FrameQuality start);

    // The function-key switches: the remembered ones go in before the game
    // runs, a benchmark's with each view, and come out after it.
    void startWith(const Switches& switches);
    const Switches& switches() const { return flags; }
    // Where the game keeps the player's files; an empty path keeps none.
    struct KeptFiles {
        std::filesystem::path records;
        // Written when the player leaves Options, and Controls.
        std::filesystem::path settings;
        std::filesystem::path bindings;
    };
    // Loads the records and keeps each round's, the options and the
    // bindings in these files.
    void keepFiles(const KeptFiles& files);
    // Puts the player at `eye` looking along yaw and pitch, and the camera
    // with it, as a frame would.
    void placePlayer(glm::vec3 eye, float yaw, float pitch);

    // The parts, for the benchmarks and the tests to look at.
    const Round& round() const { return play; }
    const Menus& menus() const { return menu; }
    // Once buildRenderer has made it.
    Renderer& renderer() { return *sceneRenderer; }
    const FrameQuality& frameQuality() const { return quality; }
    // The window's size as the last frame read it.
    glm::ivec2 windowSize() const { return {width, height}; }
    // The window system's time the next frame's length is counted from.
    double lastFrameStarted() const { return lastFrameStart; }
    // Escape in play (as the player chose), the window closed or Quit chosen.
    bool quitting() const { return quit; }
    // Called after each step of a frame's drawing, for the benchmarks that
    // time them; empty for none.
    void watchSteps(std::function<void(FrameStep)> watch) { afterStep = std::move(watch); }

    // What the function keys set off besides their flag.
    static void applySound(Game& game);
    static void applySampling(Game& game);
    static void applyFullscreen(Game& game);
    static void applyRenderScale(Game& game);

private:
    GLFWwindow* createWindow();
    void mainLoop();
    WindowReading readWindow();
    // Reads the first gamepad, with a message when a pad comes or goes: its
    // Start opens the pause menu, and with a menu up it drives the menu.
    void readGamepad(float seconds);
    void addGamepad(PlayerIntent& intent) const;
    // What the round's step set off: marks on screen, captions, sound, and
    // at the end of the round the game-over screen.
    void react(const RoundNews& news);
    void showEvents(const WorldEvents& events);
    void gameOver(const RoundSummary& summary, const std::vector<EffectCue>& cues);
    // A fresh round in the same window, with the same renderer and sound:
    // nothing is loaded again. The switches stay as they are.
    void startNewRound();
    // A byte on the console quits the game-over screen.
    void quitOnConsoleByte();
    // The fire's particle count and the player's place and gaze, one line on
    // the error stream, for bench/soak and the tests that steer the player.
    void reportPose();
    // At each new round, a line there too: its valley, the time it took to
    // make since `started`, and the GL objects alive, for bench/soak.
    void reportRound(std::chrono::steady_clock::time_point started);

    // Escape, the Pause key and the bound keys, while no menu is up.
    void onPlayKey(int key, int action);
    // What a key or a mouse button is bound to in play.
    void onPlayInput(InputCode input);
    // The screenshot's input, or a switch's, flipped, said and followed.
    void onSwitchInput(InputCode input);
    // Whether the key or mouse button of `action` is down now.
    bool held(Action action) const;
    void openPauseMenu();
    // The menus over the frame, and what they ask.
    void showMenus(const WindowReading& input, float seconds);
    void takeMenuNews(const MenuNews& news);
    // A row the menus changed, where the game copied its value.
    void applySetting(const SettingRow& row);
    // Free and visible while a menu is up; captured for the look in play.
    void pointerForMenus();
    void rebuildLook();
    void fitFramePace();

    void onFocus(bool focused);
    static void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
    static void focusCallback(GLFWwindow* window, int focused);
    static void scrollCallback(GLFWwindow* window, double xoffset, double yoffset);
    // Fills the monitor the window is on at that monitor's mode, or gives the
    // window back the size and place it had.
    void showFullscreen(bool full);
    // The window's picture as drawn, HUD and all, read before the swap and
    // handed to the writer's thread.
    void takeScreenshot();
    // The console and screen lines of the screenshots written since last asked.
    void reportScreenshots();

    GLFWwindow* window = nullptr;
    int width = UsualWindow::width;
    int height = UsualWindow::height;
    // Where the window was before it filled the screen; none when it started so.
    struct WindowPlace {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::optional<WindowPlace> windowedPlace;
    // F12 pressed since the last frame was read.
    bool screenshotWanted = false;
    std::unique_ptr<ScreenshotWriter> screenshots;

    Settings settings;
    // Which key or button each action has.
    Bindings bindings;
    Switches flags;
    // A throw click and an Escape press not yet taken by a frame: a tap that
    // begins and ends between two frames still counts.
    bool throwAsked = false;
    bool escapePressed = false;
    // The window system's clock at the last frame's start.
    double lastFrameStart = 0.0;

    CursorLook cursor;
    // The pad, and what it asked of play this frame.
    Gamepad pad;
    GamepadReading padReading;

    Round play;
    std::unique_ptr<Renderer> sceneRenderer;
    Menus menu;

    bool quit = false;
    // At game over a byte on the standard input quits, a key where it is a
    // terminal.
    ConsoleInput console;
    std::optional<TerminalKeyMode> consoleKeys;
    // Whether the effects are held with the world.
    bool effectsHeld = false;
    // The window's focus as the frame pacing needs it, and this frame's pace.
    FrameRest::Window windowState;
    FrameRest::Pace pace;
    bool reportParticles = false;
    // How much of the frame the passes draw: the render scale and the detail.
    QualityLadder qualityLadder;
    FrameQuality quality;
    // The next frame's length says nothing of the load: the first spans the
    // start-up, one after a rest spans the rest.
    bool uncountedFrame = true;
    bool welcomeWanted = false;
    std::function<void(FrameStep)> afterStep;
};
