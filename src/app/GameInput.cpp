#include "app/Game.h"

#include "app/InputFlags.h"
#include "app/SoundPlayer.h"
#include "app/ToggleKeys.h"

#include <iostream>

namespace {

constexpr double throwCooldownSeconds = 1.0;

Game* gameOf(GLFWwindow* window) {
    return window != nullptr ? static_cast<Game*>(glfwGetWindowUserPointer(window)) : nullptr;
}

}  // namespace

void Game::keyCallback(GLFWwindow* window, int key, int, int action, int) {
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) {
        escapePressed = true;
        return;
    }
    const bool* flag = ToggleKeys::toggle(key, action, std::cout);
    if (flag == &soundEnabled) {
        if (soundEnabled) {
            SoundPlayer::playLoop(SoundPlayer::ambientSoundPath());
        } else {
            SoundPlayer::stopAll();
        }
    } else if (flag == &nearestSampling) {
        // The flag starts clear as the scene textures start smooth, so it
        // always says which filtering they show.
        if (Game* game = gameOf(window)) {
            game->applyTextureFiltering(nearestSampling);
        }
    }
}

void Game::mouseButtonCallback(GLFWwindow*, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT || action != GLFW_PRESS) {
        return;
    }
    // Measured against the start of this frame, not the moment of the click.
    if (frameTime - lastThrowTime > throwCooldownSeconds) {
        spearActive = true;
        spearLaunched = false;
        lastThrowTime = frameTime;
    }
}
