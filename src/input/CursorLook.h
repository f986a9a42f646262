#pragma once

#include "files/Settings.h"
#include "input/MouseLook.h"
#include "input/RawMotionWatch.h"

#ifndef GLFW_INCLUDE_NONE
#define GLFW_INCLUDE_NONE
#endif
#include <GLFW/glfw3.h>

#include <optional>
#include <string>

// The mouse in a window: the pointer captured for the look in play and free
// for the menus, the look's turn from the cursor's motion, and raw motion,
// given up for the cursor's once a pointer is seen to send none. Without a
// window (a test's game) only the look turns.
class CursorLook {
public:
    CursorLook(float sensitivity, bool invert) : look(sensitivity, invert) {}

    void retune(float sensitivity, bool invert) { look = MouseLook(sensitivity, invert); }
    // Raw motion as the setting asks, where the window system has it.
    void chooseRawMotion(GLFWwindow* window, Settings::RawMotion choice);

    // The cursor as read this frame, with what raw motion missed added since
    // it was given up; the line for the player in the frame it is given up.
    std::optional<std::string> correct(GLFWwindow* window, bool focused, double& cursorX, double& cursorY, int width,
                                       int height);
    MouseLook::Turn turn(double cursorX, double cursorY) { return look.turn(cursorX, cursorY); }

    // The cursor may have moved without the look seeing it (the window lost
    // the focus, or moved): the next reading turns nothing.
    void forget();
    // Free and visible for the menus, resting in the window's corner on no
    // row; captured for the look, which starts again from wherever it was left.
    void free(GLFWwindow* window, bool shown);
    bool isFree() const { return shown; }

private:
    MouseLook look;
    RawMotionWatch rawWatch;
    bool watchingRawMotion = false;
    // The pointer's travel raw motion missed, added to the cursor from then on.
    double missedX = 0.0;
    double missedY = 0.0;
    bool shown = false;
};
