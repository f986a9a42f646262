#include "hud/ScreenFeedback.h"

#include "AssetManifest.h"
#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "hud/CentredPanel.h"
#include "hud/TextLayout.h"

#include <cmath>

namespace {

// The messages stand in the lower left, just above the health bar; the
// captions' lowest line in the lower middle, above the messages' first.
constexpr glm::vec2 messageCorner(0.005f, 0.045f);
constexpr float captionBottom = 0.16f;

// Each caption centred across the window, the newest at the bottom.
std::vector<PlacedLine> centredCaptions(const TextLayout& layout, const std::vector<ShownLine>& shown,
                                        glm::ivec2 window) {
    std::vector<PlacedLine> lines = layout.stackUpwards(shown, {0.0f, captionBottom * static_cast<float>(window.y)});
    for (PlacedLine& line : lines) {
        line.corner.x = std::round((static_cast<float>(window.x) - layout.panelWidth(line.text)) / 2.0f);
    }
    return lines;
}

}  // namespace

float ScreenFeedback::captionsReach(int windowHeight, float textScale) {
    const TextLayout layout(windowHeight, textScale);
    return captionBottom * static_cast<float>(windowHeight) +
           static_cast<float>(CaptionLog::mostLines) * layout.panelHeight();
}

ScreenFeedback::ScreenFeedback()
    : overlayProgram(makeShaderPair("overlay")), tintProgram(makeShaderPair("hurtTint")),
      atlas(makeGameTexture(assets::font.name)) {
    if (overlayProgram->built) {
        text = std::make_unique<TextRenderer>(*overlayProgram, *atlas);
        marker = std::make_unique<HitMarker>(*overlayProgram);
        crosshair = std::make_unique<Crosshair>(*overlayProgram);
        threatMarks = std::make_unique<ThreatMarks>(*overlayProgram);
        healthBar = std::make_unique<HealthBar>(*overlayProgram);
    }
    if (tintProgram->built) tint = std::make_unique<HurtTint>(*tintProgram);
}

ScreenFeedback::~ScreenFeedback() = default;

void ScreenFeedback::hit(double now, bool kill) {
    if (marker) marker->hit(now, kill);
}

void ScreenFeedback::hurt(double now, float health, glm::vec2 towards) {
    if (tint) tint->hurt(now, health, markThreats ? towards : glm::vec2(0.0f));
}

void ScreenFeedback::follow(const Settings& settings) {
    textScale = settings.textScale;
    flashShare = FlashLimit::share(settings.screenFlashes);
    markThreats = settings.threatMarks;
}

void ScreenFeedback::watchThreats(const std::vector<glm::vec3>& animals, const Camera& camera, glm::ivec2 window) {
    threats = markThreats ? ThreatMarks::marks(animals, camera, window) : std::vector<ThreatMarks::Mark>();
}

void ScreenFeedback::draw(double now, glm::ivec2 window, float health) const {
    if (window.x <= 0 || window.y <= 0) return;
    if (healthBar) healthBar->draw(health, window);
    if (tint) tint->draw(now, flashShare);
    if (aimMarksShown) drawAimMarks(now, window);
    if (!text) return;
    if (pausedShown) text->draw(CentredPanel::shape("paused", {}, window, false, textScale), window);
}

void ScreenFeedback::drawAimMarks(double now, glm::ivec2 window) const {
    if (crosshair) crosshair->draw(window);
    if (marker) marker->draw(now, window, flashShare);
    if (threatMarks) threatMarks->draw(threats, window, textScale);
}

// Over the pause label and the menus: a function key pressed in a rest or a
// menu still answers, and the last hurt's caption reads at game over.
void ScreenFeedback::drawLines(double now, glm::ivec2 window) const {
    if (!text || window.x <= 0 || window.y <= 0) return;
    const TextLayout layout(window.y, textScale);
    text->draw(centredCaptions(layout, captions.visible(now), window), window);
    text->draw(layout.stackUpwards(log.visible(now), messageCorner * glm::vec2(window)), window);
}
