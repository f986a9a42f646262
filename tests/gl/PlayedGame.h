#pragma once

#include "WholeGame.h"

#include "files/SettingsTable.h"
#include "screens/Screen.h"

#include <GLFW/glfw3.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cstring>

// The whole game played as a player would: keys, clicks and a pad's states
// given as the window delivers them, each followed by a frame of the main
// loop's. The clock starts well past the throw's first wait.
class PlayedGame : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        game->insidesForTests().controls.frameTime += 10.0;
    }

    // A frame `seconds` after the last one, the cursor at `cursorY`.
    void frame(float seconds = 0.1f, double cursorY = 0.0) {
        game->insidesForTests().controls.frameTime += seconds;
        game->insidesForTests().deltaTime = seconds;
        WindowReading input = WindowReading::still(width(), height());
        input.cursorY += cursorY;
        game->playFrame(input);
    }
    // A key pressed and let go, then the frame that takes it.
    void tap(int key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game->onKey(key, GLFW_PRESS);
            game->onKey(key, GLFW_RELEASE);
            frame();
        }
    }
    void click(int button) {
        game->onMouseButton(button, GLFW_PRESS);
        game->onMouseButton(button, GLFW_RELEASE);
        frame();
    }

    // A pad with nothing held: sticks centred, triggers up.
    static GLFWgamepadstate padAtRest() {
        GLFWgamepadstate state{};
        state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -1.0f;
        state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1.0f;
        return state;
    }
    void padFrame(const GLFWgamepadstate& state) {
        game->onGamepad(state);
        frame();
    }
    // A pad button pressed for a frame, then let go for one.
    void padTap(int button) {
        GLFWgamepadstate pressed = padAtRest();
        pressed.buttons[button] = GLFW_PRESS;
        padFrame(pressed);
        padFrame(padAtRest());
    }

    // The pause menu by its key, then its row `row` (Resume, Options,
    // Controls, Quit) chosen by the keys.
    void choosePauseRow(int row) {
        tap(GLFW_KEY_P);
        tap(GLFW_KEY_DOWN, row);
        tap(GLFW_KEY_ENTER);
    }
    // Options, with the focus on the row of the setting `key`.
    void focusOption(const char* key) {
        choosePauseRow(1);
        int index = 0;
        for (const SettingRow& row : SettingsTable::rows()) {
            if (!row.inOptions) continue;
            if (std::strcmp(row.key, key) == 0) break;
            ++index;
        }
        tap(GLFW_KEY_DOWN, index);
    }

    template <typename ScreenType>
    bool onTop() {
        ScreenStack& screens = game->insidesForTests().screens;
        return !screens.empty() && dynamic_cast<ScreenType*>(screens.top()) != nullptr;
    }
    bool menusClosed() { return game->insidesForTests().screens.empty(); }

    // The spear left the hand in the last frame or so: it flies at a walk,
    // so one thrown a second earlier is well away by then.
    bool justThrown() {
        const World& world = game->insidesForTests().world;
        return world.spear().active && glm::distance(world.spear().place(), world.player().position) < 0.6f;
    }
    // Long enough for a thrown spear to be far off and the next throw allowed.
    void waitOutThrow() { frame(1.5f); }

    float pitch() { return game->insidesForTests().world.player().verticalAngle; }
    int width() { return game->insidesForTests().width; }
    int height() { return game->insidesForTests().height; }
};
