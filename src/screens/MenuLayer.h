#pragma once

#include "screens/MenuInput.h"

#include <string>

struct ImFont;
struct ImVec2;
struct ImGuiContext;

// Dear ImGui for the menus: its context, its OpenGL 3 renderer and the
// game's font, set at a size that follows the window's height and the
// player's text scale. The game begins a frame only while a menu is up, so
// play with the menus closed costs nothing here.
class MenuLayer {
public:
    // Needs the window's GL context current; `fontPath` is the game's font
    // (ImGui's own when it cannot be read).
    explicit MenuLayer(std::string fontPath);
    ~MenuLayer();
    MenuLayer(const MenuLayer&) = delete;
    MenuLayer& operator=(const MenuLayer&) = delete;

    // Starts a frame for a window of this size in pixels; the text's size
    // is the window's height times `textScale`. The panels keep clear of the
    // window's lowest `keptClear` pixels, where the captions show.
    void begin(const MenuInput& input, int width, int height, float textScale, float seconds, float keptClear);
    // Draws the frame's panels over whatever is in framebuffer 0.
    void end();

    // The rows' size and the titles'.
    static ImFont* titleFont();
    // The part of the window the current frame's panels stand in, from its
    // top: all of its width, and its height above what is kept clear.
    static ImVec2 panelRoom();

    // Text lines in the window's height at a text scale of 1: read at 360
    // lines and no larger than needed at 2160.
    static constexpr float linesInWindow = 19.0f;
    static constexpr float titleScale = 1.35f;

private:
    void fitFont(float pixels);

    // A context of its own: two games may be alive at once (the GL tests).
    ImGuiContext* context = nullptr;
    std::string fontPath;
    float fontPixels = 0.0f;
    float keptClear = 0.0f;
};
