#include "hud/ScreenFeedback.h"

#include "AssetManifest.h"
#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "hud/CentredPanel.h"
#include "hud/TextLayout.h"
#include "language/Translate.h"

#include <cmath>

namespace {

// The messages stand in the lower left, just above the health bar; the
// captions' lowest line in the lower middle, above the messages' first.
constexpr glm::vec2 messageCorner(0.005f, 0.045f);
constexpr float captionBottom = 0.16f;

// Over the menus the captions keep to a band of one line at the window's
// foot, this share of a line above it: a band as low as a menu row.
constexpr float bandMargin = 0.2f;

// Each caption centred across the window, the newest at the bottom.
std::vector<PlacedLine> centredCaptions(const TextLayout& layout, const std::vector<ShownLine>& shown,
                                        glm::ivec2 window, float bottom) {
    std::vector<PlacedLine> lines = layout.stackUpwards(shown, {0.0f, bottom});
    for (PlacedLine& line : lines) {
        line.corner.x = std::round((static_cast<float>(window.x) - layout.panelWidth(line.text)) / 2.0f);
    }
    return lines;
}

// Over the menus the captions share one line, oldest left, as many of the
// newest as the window's width holds; the line fades with its newest.
std::vector<ShownLine> oneLine(const TextLayout& layout, const std::vector<ShownLine>& shown, int windowWidth) {
    if (shown.empty()) return {};
    ShownLine line = shown.back();
    for (auto older = shown.rbegin() + 1; older != shown.rend(); ++older) {
        const std::string longer = older->text + "  " + line.text;
        if (layout.panelWidth(longer) > static_cast<float>(windowWidth)) break;
        line.text = longer;
    }
    return {line};
}

}  // namespace

float ScreenFeedback::captionsReach(int windowHeight, float textScale) {
    const TextLayout layout(windowHeight, textScale);
    return std::ceil((1.0f + 2.0f * bandMargin) * layout.panelHeight());
}

ScreenFeedback::ScreenFeedback()
    : overlayProgram(makeShaderPair("overlay")), tintProgram(makeShaderPair("hurtTint")),
      atlas(makeGameTexture(assets::font.name)), text(std::make_unique<TextRenderer>(*overlayProgram, *atlas)),
      marker(std::make_unique<HitMarker>(*overlayProgram)), crosshair(std::make_unique<Crosshair>(*overlayProgram)),
      healthBar(std::make_unique<HealthBar>(*overlayProgram)), tint(std::make_unique<HurtTint>(*tintProgram)),
      threatMarks(std::make_unique<ThreatMarks>(*overlayProgram)) {}

// Defined here, where ShaderProgram and Texture are complete types, as unique_ptr needs to delete
// them.
ScreenFeedback::~ScreenFeedback() = default;

void ScreenFeedback::hit(double now, bool kill) { marker->hit(now, kill); }

void ScreenFeedback::hurt(double now, float health, glm::vec2 towards) {
    tint->hurt(now, health, markThreats ? towards : glm::vec2(0.0f));
}

void ScreenFeedback::clearRound() {
    log.clear();
    captions.clear();
    marker->clear();
    tint->clear();
}

void ScreenFeedback::useStyle(const FeedbackStyle& style) {
    textScale = style.textScale;
    flashShare = style.flashShare;
    markThreats = style.threatMarks;
}

void ScreenFeedback::watchThreats(const std::vector<glm::vec3>& animals, const Camera& camera, glm::ivec2 window) {
    threats = markThreats ? ThreatMarks::marks(animals, camera, window) : std::vector<ThreatMarks::Mark>();
}

void ScreenFeedback::draw(double now, glm::ivec2 window, float health) const {
    if (window.x <= 0 || window.y <= 0) return;
    healthBar->draw(health, window);
    tint->draw(now, flashShare);
    if (aimMarksShown) drawAimMarks(now, window);
    if (pausedShown) text->draw(CentredPanel::shape(tr("paused"), {}, window, false, textScale), window);
}

void ScreenFeedback::drawAimMarks(double now, glm::ivec2 window) const {
    crosshair->draw(window);
    marker->draw(now, window, flashShare);
    threatMarks->draw(threats, window, textScale);
}

// Over the pause label and the menus: a function key pressed in a rest or a
// menu still answers, and the last hurt's caption reads at game over.
void ScreenFeedback::drawLines(double now, glm::ivec2 window, bool menusUp) const {
    if (window.x <= 0 || window.y <= 0) return;
    const TextLayout layout(window.y, textScale);
    std::vector<ShownLine> shown = captions.visible(now);
    if (menusUp) shown = oneLine(layout, shown, window.x);
    const float bottom =
        menusUp ? std::round(bandMargin * layout.panelHeight()) : captionBottom * static_cast<float>(window.y);
    text->draw(centredCaptions(layout, shown, window, bottom), layout, window);
    text->draw(layout.stackUpwards(log.visible(now), messageCorner * glm::vec2(window)), layout, window);
}
