#pragma once

#include "files/Settings.h"
#include "files/SettingsTable.h"
#include "input/Bindings.h"
#include "screens/MenuInput.h"
#include "screens/MenuLayer.h"
#include "screens/PauseMenu.h"
#include "screens/ScreenNarration.h"
#include "screens/ScreenStack.h"
#include "speech/Narrator.h"

#include <glm/glm.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One key or button press for the menus, from whichever device: the moves it
// asks, and the input itself for a screen listening for a binding.
struct MenuPress {
    MenuMoves moves;
    std::optional<InputCode> input;
};

// What a frame of the menus asks of the rest of the game.
struct MenuNews {
    bool quit = false;
    bool playAgain = false;
    // The welcome was left: its difficulty is the coming round's.
    bool welcomeLeft = false;
    // Changed by the player this frame, in their order: the rows whose value
    // the game copied out of the settings (the look, the window, the pace).
    std::vector<const SettingRow*> changed;
    bool bindingsChanged = false;
    // Lines for the player: a file that could not be written, the narrator's news.
    std::vector<std::string> said;
};

// Where the pointer is over the window this frame, and its left button.
struct MenuPointer {
    float x = 0.0f;
    float y = 0.0f;
    bool down = false;
};

// The menus over play: the screens open on a stack, the presses waiting for
// them, Dear ImGui's layer that draws them, and the narration that speaks
// them. Choosing in a screen changes the settings and the bindings the game
// plays by, which the menus keep in the player's files.
class Menus {
public:
    Menus(Settings& settings, Bindings& bindings);
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // The settings and the bindings are written when the player leaves
    // Options or Controls; an empty path keeps nothing.
    void keepFiles(std::filesystem::path settingsFile, std::filesystem::path bindingsFile);
    // Draws from now on, with the game's font: needs a GL context.
    void buildLayer(const std::string& fontPath);

    bool up() const { return !screens.empty(); }
    const Screen* top() const { return screens.top(); }
    // The screen on top waits for an input to bind: the function keys are its.
    bool listening() const;

    void openPause();
    void openWelcome();
    // The round's summary; `clock` is the round's, on which the panel waits
    // before it takes a press.
    void showGameOver(std::vector<std::string> lines, std::function<double()> clock);
    void closeAll();

    // Input between frames, taken by the next one in its order.
    void press(const MenuPress& press);
    void click() { clicked = true; }
    void turnWheel(float notches) { wheel += notches; }
    // A pad came or went: the reminder lists its buttons while one is there.
    void noticePad(bool connected) { padConnected = connected; }

    // Every frame, menus up or not: the top screen drawn over the frame (when
    // the layer is built) with the frame's first press, every later press
    // answered in the same frame, and what the narration has to say. The
    // news gathers what happened since the last frame, a screen closed
    // between frames among it.
    MenuNews frame(const MenuPointer& pointer, int width, int height, float seconds);

    // Narration: a line to speak now (cutting the last short), and speech
    // for this run whatever the settings say, kept out of the settings file
    // unless the player sets it in Options.
    void speak(const std::string& line);
    void narrateThisRun();
    // Writes the Options rows into the settings file, as leaving Options
    // does: for a setting changed elsewhere, a function key's.
    void keepSettings();

private:
    void open(std::unique_ptr<Screen> screen);
    MenuInput nextInput(const MenuPointer& pointer);
    bool takePress(MenuInput& input);
    void answered(ScreenAnswer answer);
    void apply(const SettingRow& row);
    void saveBindings();
    // A narrator while the settings ask for narration, none otherwise.
    void startOrStopNarrator();
    void narrate();
    PauseMenu::Reminder reminder() const;

    Settings& settings;
    Bindings& bindings;
    ScreenStack screens;
    std::unique_ptr<MenuLayer> layer;
    std::deque<MenuPress> presses;
    bool clicked = false;
    float wheel = 0.0f;
    // Where the pointer was at the last menu frame; none before a screen's
    // first, so a pointer resting where it was leaves the focus on the first row.
    std::optional<glm::vec2> lastPointer;
    bool padConnected = false;
    std::filesystem::path settingsFile;
    std::filesystem::path bindingsFile;
    // What happened since the last frame; the screens' own callbacks (a row
    // changed, a screen left) add to it as well as their answers.
    MenuNews news;

    std::unique_ptr<Narrator> narrator;
    ScreenNarration screenNarration;
    bool narrationForRunOnly = false;
};
