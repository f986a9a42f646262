#pragma once

#include "screens/MenuInput.h"

// A frame's menu input of one move, or of one key pressed.
inline MenuInput moved(bool MenuMoves::*move) {
    MenuInput input;
    input.moves.*move = true;
    return input;
}

inline MenuInput pressed(int key) {
    MenuInput input;
    input.pressed = InputCode{InputCode::Device::key, key};
    return input;
}
