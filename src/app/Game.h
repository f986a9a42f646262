#pragma once

#include "app/Controls.h"
#include "app/FrameRest.h"
#include "app/ScreenshotWriter.h"
#include "app/WindowReading.h"
#include "console/ConsoleInput.h"
#include "console/TerminalKeyMode.h"
#include "files/Settings.h"
#include "input/Bindings.h"
#include "input/GamepadMapping.h"
#include "input/MouseLook.h"
#include "input/RawMotionWatch.h"
#include "renderer/Renderer.h"
#include "rules/Camera.h"
#include "rules/Records.h"
#include "rules/World.h"
#include "sound/EffectTable.h"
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
// owns the world, which holds the rules, and the renderer, which draws it.
class Game {
public:
    explicit Game(const Settings& settings = Settings(), const Bindings& bindings = Bindings());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the window, loads and builds everything and runs the frames until
    // the player quits. The caller destroys the Game before it closes the
    // window system, so every GL object goes while its context still exists.
    void run();
    void initWindow();
    GLFWwindow* createWindow();
    // Builds the renderer for the current context, starts the ambience and
    // the world's clock.
    void buildRenderer();
    void mainLoop();
    // One frame without the clock, the swap and the event poll: the rules,
    // then the passes and the overlays, into framebuffer 0.
    void renderFrame(const WindowReading& input);

    WindowReading readWindow();
    // Automatic raw motion: leaves it for the cursor's motion once a move of
    // the pointer went by without any, and turns by that move too.
    void watchRawMotion(WindowReading& input);
    // A line on the console and the same words on screen for two seconds.
    void say(const std::string& line);
    // Takes the frame's window reading and latched clicks: quits on Escape
    // or a close request, turns the cursor's motion into a turn.
    PlayerControls takeControls(const WindowReading& input);
    // Reads the first gamepad and answers its Start, A and B, with a message
    // when a pad comes or goes; addGamepad then adds its sticks and throw to
    // the player's controls.
    void readGamepad();
    void addGamepad(PlayerControls& player);
    void watchGamepad();
    void followPadChoices();
    // The world's events turned into what the player hears and sees.
    void react(const WorldEvents& events);
    // Marks on screen for hits, kills and hurts.
    void showEvents(const WorldEvents& events, double now);
    // Says so on the console and the screen, stops the ambience, plays the
    // end's cues and keeps the records; the world then holds still until the
    // player plays again or quits (a key on the console quits too).
    void gameOver(const std::vector<EffectCue>& cues);
    // A fresh world in the same window, with the same renderer and sound:
    // nothing is loaded again. The switches stay as they are.
    void startNewRound();
    // Takes the frame's latched choices from the game-over screen and the
    // console, and holds or lets go the effects with the world.
    void followRound();

    // Counts a frame's wall-clock length (not the first's) and sets this
    // frame's quality; the whole picture when the automatic scale is off.
    void adaptQuality(double frameSeconds);
    // The fire's particle count and the player's place and gaze, one line on
    // the error stream, for bench/soak and the tests that steer the player.
    void reportPose();
    // At each new round, a line there too: its valley, the time it took to
    // make since `started`, and the GL objects alive, for bench/soak.
    void reportRound(std::chrono::steady_clock::time_point started);

    // Input, as the window's callbacks deliver it.
    void onKey(int key, int action);
    // Escape, the Pause key and the game-over screen's choices; true when
    // `key` was one of them.
    bool onRoundKey(int key);
    void onMouseButton(int button, int action);
    // What a key or a mouse button is bound to, whichever it is.
    void onInput(InputCode input, int action);
    // The throw's key or button answers the screen in front of the spear first.
    void onThrowPress();
    // Whether the key or mouse button of `action` is down now.
    bool held(Action action) const;
    void onFocus(bool focused);
    static void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
    static void focusCallback(GLFWwindow* window, int focused);

    // What the function keys set off besides their flag.
    static void applySound(Game& game);
    static void applySampling(Game& game);
    static void applyFullscreen(Game& game);
    // Fills the monitor the window is on at that monitor's mode, or gives the
    // window back the size and place it had.
    void showFullscreen(bool full);
    // The window's picture as drawn, HUD and all, read before the swap and
    // handed to the writer's thread.
    void takeScreenshot();
    // The console and screen lines of the screenshots written since last asked.
    void reportScreenshots();

    // Draws into a window opened elsewhere and current already, instead of
    // opening one: the GL tests' shared hidden window.
    void useWindow(GLFWwindow* opened);
    // The window's size, before it opens.
    void setWindowSize(int newWidth, int newHeight);
    // The function-key switches: the remembered ones go in before the game
    // runs and come out after it.
    Switches& switches();
    // The player's keys and buttons, the pad's included.
    const Bindings& keyBindings() const;
    void setBindings(const Bindings& chosen);
    // Loads the records kept at `path` and keeps each round's there.
    void keepRecordsAt(const std::filesystem::path& path);
    // Puts the player at `eye` looking along yaw and pitch, and the camera
    // with it, as a frame would.
    void placePlayer(glm::vec3 eye, float yaw, float pitch);
    // The ground's height under (x, z), where a view stands on it.
    double groundHeight(double x, double z) const;
    // Moves the clock on by a fixed step, as a frame of that length would.
    void stepClock(float seconds);
    FrameQuality currentQuality() const;
    // Draws at `fixed` until the next adaptQuality.
    void fixQuality(FrameQuality fixed);
    // Forgets the frame times counted so far: the ladder starts at the top.
    void restartQualityLadder();
    // Called after each step of a frame's drawing; empty for none.
    void setAfterStep(std::function<void(FrameStep)> callback);

    // What the tests look at and set beyond the methods above.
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
    };
    InsidesForTests insidesForTests() {
        return {world, controls, camera, renderer.get(), records, deltaTime, roundOver, quit, width, height};
    }

private:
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
    Bindings bindings;
    Controls controls;
    MouseLook look;
    RawMotionWatch rawWatch;
    bool watchingRawMotion = false;
    // The pointer's travel raw motion missed, added to the cursor from then on.
    double missedX = 0.0;
    double missedY = 0.0;
    // The joystick slot of the pad in use, -1 for none, and what it asked
    // this frame: its pause and game-over presses wait there for the game.
    int gamepad = -1;
    GamepadMapping pad;
    GamepadReading padReading;
    EffectTable effects;
    World world;
    Camera camera;
    std::unique_ptr<Renderer> renderer;

    float deltaTime = 0.0f;
    bool quit = false;
    // The game-over screen is up: the world holds still.
    bool roundOver = false;
    Records records;
    // Where the records are kept; empty (no home known, or a test) keeps none.
    std::filesystem::path recordsPath;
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
};
