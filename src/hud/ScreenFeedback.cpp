#include "hud/ScreenFeedback.h"

#include "AssetManifest.h"
#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "hud/CentredPanel.h"
#include "hud/TextLayout.h"

namespace {

// The messages stand in the lower left, just above the health bar.
constexpr glm::vec2 messageCorner(0.005f, 0.045f);

}  // namespace

ScreenFeedback::ScreenFeedback()
    : overlayProgram(makeShaderPair("overlay")), tintProgram(makeShaderPair("hurtTint")),
      atlas(makeGameTexture(assets::font.name)) {
    if (overlayProgram->built) {
        text = std::make_unique<TextRenderer>(*overlayProgram, *atlas);
        marker = std::make_unique<HitMarker>(*overlayProgram);
        crosshair = std::make_unique<Crosshair>(*overlayProgram);
        healthBar = std::make_unique<HealthBar>(*overlayProgram);
    }
    if (tintProgram->built) tint = std::make_unique<HurtTint>(*tintProgram);
}

ScreenFeedback::~ScreenFeedback() = default;

void ScreenFeedback::hit(double now, bool kill) {
    if (marker) marker->hit(now, kill);
}

void ScreenFeedback::hurt(double now, float health) {
    if (tint) tint->hurt(now, health);
}

void ScreenFeedback::draw(double now, glm::ivec2 window, float health) const {
    if (window.x <= 0 || window.y <= 0) return;
    if (healthBar) healthBar->draw(health, window);
    if (tint) tint->draw(now);
    if (crosshair) crosshair->draw(window);
    if (marker) marker->draw(now, window);
    if (!text) return;
    if (pausedShown) text->draw(CentredPanel::shape("paused", {}, window, false), window);
    // Over the pause label: a function key pressed in a rest still answers.
    const TextLayout layout(window.y);
    text->draw(layout.stackUpwards(log.visible(now), messageCorner * glm::vec2(window)), window);
}
