#pragma once

#include "app/Controls.h"
#include "app/FrameRest.h"
#include "app/ScreenshotWriter.h"
#include "app/WindowReading.h"
#include "console/ConsoleInput.h"
#include "console/TerminalKeyMode.h"
#include "files/Settings.h"
#include "files/SettingsTable.h"
#include "input/Bindings.h"
#include "input/GamepadMapping.h"
#include "input/MouseLook.h"
#include "input/RawMotionWatch.h"
#include "renderer/Renderer.h"
#include "rules/Camera.h"
#include "rules/Records.h"
#include "rules/World.h"
#include "screens/MenuLayer.h"
#include "screens/PadNavigation.h"
#include "screens/ScreenNarration.h"
#include "screens/ScreenStack.h"
#include "sound/EffectTable.h"
#include "speech/Narrator.h"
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

// The application: the window, the frame loop, the player's controls, and
// what the world's events set off (messages, sound, the end of the game). It
// owns the world, which holds the rules, the renderer, which draws it, and
// the menus' screens, to the top one of which it routes the input.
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
    // Builds the renderer and the menus for the current context, starts the
    // ambience and the world's clock.
    void buildRenderer();
    // One frame without the clock, the swap and the event poll: the rules
    // step the world, then the passes, the overlays and any menu draw it
    // into framebuffer 0.
    void playFrame(const WindowReading& input);

    // Takes the frame's window reading and latched clicks: quits on Escape
    // or a close request, turns the cursor's motion into a turn.
    PlayerIntent takeControls(const WindowReading& input);
    // The world's events turned into what the player hears and sees.
    void react(const WorldEvents& events);
    // Input, as the window's callbacks deliver it: to the menu on top, or to
    // play when none is up.
    void onKey(int key, int action);
    void onMouseButton(int button, int action);
    // The first pad's state for the next frame, as the window system gives
    // it at each frame while a pad is there: a button or a stick is held for
    // as many frames as it is given.
    void onGamepad(const GLFWgamepadstate& state);
    // A line on the console and the same words on screen for two seconds
    // (a line end of its own is dropped).
    void say(std::string line);
    // Narration in this run whatever the settings say, kept out of the
    // settings file unless the player sets it in Options.
    void narrateThisRun();
    // Counts a frame's wall-clock length (not the first's) and sets this
    // frame's quality; the whole picture when the automatic scale is off.
    void adaptQuality(double frameSeconds);

    // The function-key switches: the remembered ones go in before the game
    // runs (full screen and the render scale into the settings too, which
    // the Options rows show) and come out after it.
    void startWith(const Switches& switches);
    Switches& switches();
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
    // The frame's drawing, once buildRenderer has made it.
    Renderer& renderer() { return *sceneRenderer; }

    // What the function keys set off besides their flag.
    static void applySound(Game& game);
    static void applySampling(Game& game);
    static void applyFullscreen(Game& game);
    static void applyRenderScale(Game& game);

    // What the tests and the benchmarks look at and set beyond the methods
    // above.
    struct InsidesForTests {
        World& world;
        Controls& controls;
        Camera& camera;
        // None before buildRenderer.
        Renderer* renderer;
        Records& records;
        float& deltaTime;
        bool& roundOver;
        bool& quit;
        const int& width;
        const int& height;
        ScreenStack& screens;
        // This frame's quality, and the ladder that sets it.
        FrameQuality& quality;
        QualityLadder& qualityLadder;
        // Called after each step of a frame's drawing; empty for none.
        std::function<void(FrameStep)>& afterStep;
        // This frame's pace, which the main loop sets before the frame.
        FrameRest::Pace& pace;
    };
    InsidesForTests insidesForTests() {
        return {world, controls, camera,  sceneRenderer.get(), records,       deltaTime, roundOver, quit,
                width, height,   screens, quality,        qualityLadder, afterStep, pace};
    }

private:
    GLFWwindow* createWindow();
    void mainLoop();
    WindowReading readWindow();
    // Automatic raw motion: leaves it for the cursor's motion once a move of
    // the pointer went by without any, and turns by that move too.
    void watchRawMotion(WindowReading& input);
    // Reads the first gamepad, with a message when a pad comes or goes: its
    // Start opens the pause menu, and with a menu up it drives the menu;
    // addGamepad then adds its sticks and throw
    // to the player's controls.
    void readGamepad();
    void addGamepad(PlayerIntent& player);
    void watchGamepad();
    // Marks on screen for hits, kills and hurts.
    void showEvents(const WorldEvents& events, double now);
    // Says so on the console, stops the ambience, plays the end's cues,
    // keeps the records and puts up the game-over screen; the world then
    // holds still until the player plays again or quits (a key on the
    // console quits too).
    void gameOver(const std::vector<EffectCue>& cues);
    // A fresh world in the same window, with the same renderer and sound:
    // nothing is loaded again. The switches stay as they are.
    void startNewRound();
    // A byte on the console quits the game-over screen.
    void followRound();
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
    void openWelcome();
    // Keeps the welcome's choices; a difficulty chosen there is this round's,
    // which has not begun.
    void leaveWelcome();
    void openScreen(std::unique_ptr<Screen> screen);
    // The screen on top takes the frame's input, draws over the frame and
    // its answer is followed.
    void showMenus(const WindowReading& input);
    MenuInput menuInput(const WindowReading& input);
    // The oldest press the menus have not taken, into `menu`'s moves.
    void takePress(MenuInput& menu);
    void followAnswer(ScreenAnswer answer);
    // Every menu closed: the pointer is captured again for the look.
    void closeMenus();
    void showPointer(bool shown);
    void openOptions();
    // A row the options screen changed, followed where the game copied it.
    void applySetting(const SettingRow& row);
    void followLookSettings();
    void followFramePace();
    void followRawMotion();
    void saveSettings();
    void openControls();
    void saveBindings();
    // A narrator while the settings ask for narration, none otherwise.
    void followNarration();
    void narrateInNewLanguage();
    // The narrator's news of the service, and what the menus show now.
    void narrateFrame();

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
    Controls controls;
    MouseLook look;
    RawMotionWatch rawWatch;
    bool watchingRawMotion = false;
    // The pointer's travel raw motion missed, added to the cursor from then on.
    double missedX = 0.0;
    double missedY = 0.0;
    // The joystick slot of the pad in use, -1 for none, the state given for
    // the next frame, and what it asked this frame: its pause and game-over
    // presses wait there for the game.
    int gamepad = -1;
    std::optional<GLFWgamepadstate> padState;
    GamepadMapping pad;
    GamepadReading padReading;
    EffectTable effects;
    World world;
    Camera camera;
    std::unique_ptr<Renderer> sceneRenderer;
    // The menus: none up in play. The layer exists once there is a context.
    ScreenStack screens;
    std::unique_ptr<MenuLayer> menuLayer;
    PadNavigation padNavigation;
    // Where the pointer was at the last menu frame; none before a screen's
    // first.
    std::optional<glm::vec2> lastPointer;
    std::unique_ptr<Narrator> narrator;
    ScreenNarration screenNarration;
    bool narrationForRunOnly = false;

    float deltaTime = 0.0f;
    bool quit = false;
    // The round has ended: the world holds still under the game-over screen.
    bool roundOver = false;
    Records records;
    // Empty paths (no home known, or a test) keep nothing.
    KeptFiles keptFiles;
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
    std::function<void(FrameStep)> afterStep;
    bool welcomeWanted = false;
};
