#pragma once

#include "WholeGame.h"

#include "files/SettingsTable.h"
#include "screens/GameOverScreen.h"
#include "screens/Screen.h"

#include <GLFW/glfw3.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cstring>

// The whole game played as a player would: keys, clicks and a pad's states
// given as the window delivers them, each followed by a frame of the main
// loop's. The first frame is long: the round's clock is then past the
// throw's first wait.
class PlayedGame : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        frame(1.5f);
    }

    // A frame `seconds` after the last one, the cursor at `cursorY`.
    void frame(float seconds = 0.1f, double cursorY = 0.0) {
        WindowReading input = WindowReading::still(width(), height());
        input.cursorY += cursorY;
        game->playFrame(input, seconds);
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
        return dynamic_cast<const ScreenType*>(game->menus().top()) != nullptr;
    }
    bool menusClosed() { return !game->menus().up(); }

    // The spear left the hand in the last frame or so: it flies at a walk,
    // so one thrown a second earlier is well away by then.
    bool justThrown() {
        const World& world = game->round().world();
        return world.spear().active && glm::distance(world.spear().place(), world.player().position()) < 0.6f;
    }
    // Long enough for a thrown spear to be far off and the next throw allowed.
    void waitOutThrow() { frame(1.5f); }

    // The player standing `distance` from the first bear, on the side of the
    // start, looking along `yaw` and `pitch`.
    void standByTheFirstBear(float distance, float yaw = 0.0f, float pitch = 0.0f) {
        const World& world = game->round().world();
        const glm::vec3 bear = world.animals()[0].place;
        const GroundSpot start = world.valley().startSpot();
        const glm::vec3 toStart =
            glm::normalize(glm::vec3(static_cast<float>(start.x) - bear.x, 0.0f, static_cast<float>(start.z) - bear.z));
        const glm::vec3 at = bear + distance * toStart;
        game->placePlayer(Player::standingAt(world.noise(), at.x, at.z), yaw, pitch);
    }
    // The player stands in the first bear's way until the bears have caught
    // them (the round ends as a round does), or until the bites have left
    // them no more than `health`.
    void catchPlayer(float health = 0.0f) {
        const auto caught = [&] { return game->round().over() || game->round().world().player().health() <= health; };
        for (int shown = 0; shown < 200 && !caught(); ++shown) {
            const Player& player = game->round().world().player();
            const glm::vec3 bear = game->round().world().animals()[0].place;
            if (glm::distance(glm::vec2(bear.x, bear.z), glm::vec2(player.position().x, player.position().z)) > 3.0f)
                standByTheFirstBear(1.0f, player.horizontalAngle(), player.verticalAngle());
            frame(0.125f);
        }
        ASSERT_TRUE(caught()) << "the bears never caught the player";
    }
    // Past the wait of the game-over panel, which then takes presses.
    void letGameOverSettle() { frame(static_cast<float>(GameOverScreen::settleSeconds) + 0.05f); }

    float pitch() { return game->round().world().player().verticalAngle(); }
    int width() { return game->windowSize().x; }
    int height() { return game->windowSize().y; }
};
