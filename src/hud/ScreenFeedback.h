#pragma once

#include "hud/CaptionLog.h"
#include "hud/Crosshair.h"
#include "hud/FeedbackStyle.h"
#include "hud/HealthBar.h"
#include "hud/HitMarker.h"
#include "hud/HurtTint.h"
#include "hud/MessageLog.h"
#include "hud/TextRenderer.h"
#include "hud/ThreatMarks.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class ShaderProgram;
class Texture;

// What the screen tells the player besides the scene: the health bar, the
// crosshair, the messages, the captions, the pause of a window away, the hit
// mark at the crosshair, the marks of animals close by out of view and the
// red of a hurt. Each part draws nothing while it has nothing to show.
class ScreenFeedback {
public:
    // Builds its programs (a failure ends the game) and the font atlas.
    ScreenFeedback();
    ~ScreenFeedback();
    ScreenFeedback(const ScreenFeedback&) = delete;
    ScreenFeedback& operator=(const ScreenFeedback&) = delete;

    void message(const std::string& text, double now) { log.add(text, now); }
    void caption(const std::string& text, double now) { captions.add(text, now); }
    // As the player set it; given at every frame.
    void useStyle(const FeedbackStyle& style);
    // The animals to mark this frame, seen by `camera`, if marks are wanted.
    void watchThreats(const std::vector<glm::vec3>& animals, const Camera& camera, glm::ivec2 window);
    // A large "paused" in the middle while the world rests with the window
    // away.
    void showPaused(bool shown) { pausedShown = shown; }
    // The crosshair, the hit mark and the threat marks are for aiming in
    // play: hidden under a menu or the game-over panel.
    void showAimMarks(bool shown) { aimMarksShown = shown; }
    void hit(double now, bool kill);
    // `towards`: see HurtTint::hurt.
    void hurt(double now, float health, glm::vec2 towards);
    // Nothing of a round that ended left on screen: no message, caption,
    // hit mark or hurt.
    void clearRound();

    // Over whatever is drawn, at the window's own resolution, the health bar
    // showing `health`.
    void draw(double now, glm::ivec2 window, float health) const;
    // The captions and the messages, drawn last: over the menus too, where
    // the captions share one line in the band at the window's foot.
    void drawLines(double now, glm::ivec2 window, bool menusUp) const;
    // How far up from the window's bottom the captions reach over the
    // menus, in pixels: a panel keeps clear of them so that neither hides
    // the other, and the band costs a list no more than a row.
    static float captionsReach(int windowHeight, float textScale);

    const MessageLog& messages() const { return log; }

private:
    void drawAimMarks(double now, glm::ivec2 window) const;

    std::unique_ptr<ShaderProgram> overlayProgram;
    std::unique_ptr<ShaderProgram> tintProgram;
    std::unique_ptr<Texture> atlas;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<HitMarker> marker;
    std::unique_ptr<Crosshair> crosshair;
    std::unique_ptr<HealthBar> healthBar;
    std::unique_ptr<HurtTint> tint;
    std::unique_ptr<ThreatMarks> threatMarks;
    MessageLog log;
    CaptionLog captions;
    std::vector<ThreatMarks::Mark> threats;
    float textScale = 1.0f;
    float flashShare = 1.0f;
    bool markThreats = true;
    bool pausedShown = false;
    bool aimMarksShown = true;
};
