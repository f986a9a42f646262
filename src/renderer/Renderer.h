#pragma once

#include "hud/FeedbackStyle.h"
#include "renderer/RenderSwitches.h"
#include "renderer/ScenePass.h"
#include "renderer/ShadowPass.h"
#include "renderer/WaterPass.h"
#include "rules/Camera.h"
#include "rules/World.h"
#include "view/FrameQuality.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ColorTarget;
class ScreenFeedback;
class ShaderProgram;
class Upscaler;

// The steps of a frame in the order they run (the rules include the clear and
// the camera); a frame clock (bench/frames) can be told when each one ends.
enum class FrameStep { rules, reflection, refraction, shadow, scene, water, overlays };

// A frame of a world it does not change: the water's images, the shadow map,
// the scene, the water and the overlays, in that order, each pass given the
// view, the clip plane and the target it draws into. The scene is drawn into
// a target of its own at the render scale and stretched over the window
// under the overlays.
class Renderer {
public:
    // Builds every program (a failure ends the game), texture, mesh and
    // target for a window of this size.
    Renderer(const World& world, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The world's new valley in place of the old: its terrain, forest and
    // fire, and the lake map. The kept shadow of the trees sees the new
    // ground by itself.
    void rebuildGround(const World& world);
    // What moves by time alone: the fire and the water's ripples.
    void advance(float seconds);
    // Sets the state every pass shares from the switches.
    void beginFrame(const RenderSwitches& switches);
    // The frame's 3D passes at the quality's scale of the window and with its
    // detail, then the overlays, into framebuffer 0. `stepDone` hears the end
    // of each step. `now` is the frame's time on the game's clock, for what fades.
    void drawFrame(const World& world, const Camera& camera, const RenderSwitches& switches,
                   const FrameQuality& quality, double now, const std::function<void(FrameStep)>& stepDone);
    // While the world holds still: the scene as the last drawFrame left it,
    // stretched over the window again, and the overlays over it; no pass
    // draws the scene. False when there is no such frame yet (nothing drawn
    // since the start): then drawFrame is needed.
    bool drawKeptFrame(const World& world, double now);
    // The captions and the messages into framebuffer 0, after drawFrame and
    // any menu over it, so that no panel hides or dims them; `menusUp`
    // keeps the captions to their band under the menus.
    void drawLines(double now, bool menusUp);
    // The animal `index` was hit at `now`: it flashes briefly.
    void flashAnimal(int index, double now);
    // Makes the targets anew when the window's size has changed.
    void fitWindow(int windowWidth, int windowHeight);
    void applyTextureFiltering(bool nearest);
    // The light's depth of the scene's casters; the window is bound afterwards.
    void renderShadowMap(const World& world, const Camera& camera, const RenderSwitches& switches);

    // What the overlays show until told otherwise: a line of the message
    // log, the pause label, a hit mark (a kill's is larger), the red of a
    // hurt at this health.
    void showMessage(const std::string& line, double now);
    // A sound's caption, in the lower middle for a few seconds.
    void showCaption(const std::string& line, double now);
    // The text's size, the flashes' strength and the threat marks as the
    // player set them, from this frame on.
    void useStyle(const FeedbackStyle& style);
    void showPaused(bool shown);
    // The crosshair, the hit mark and the threat marks, which a menu or the
    // game-over panel hides.
    void showAimMarks(bool shown);
    void showHit(double now, bool kill);
    // `towards`: the side of the window the hurt came from (see HurtTint::hurt).
    void showHurt(double now, float health, glm::vec2 towards = glm::vec2(0.0f));
    // None of the above left from a round that ended.
    void clearFeedback();
    // The fire's live particles (asks the GPU when the count is stale).
    int fireParticleCount();

    // What the frames are drawn with, to look at: the passes, the scene's
    // image at the render scale and the program that stretches it.
    const ScenePass& scenePass() const { return scene; }
    const WaterPass& waterPass() const { return water; }
    const ShadowPass& shadowPass() const { return shadow; }
    const ColorTarget& sceneImage() const { return *sceneTarget; }
    const ShaderProgram& upscaling() const { return *upscaleProgram; }

private:
    int width;
    int height;
    ScenePass scene;
    WaterPass water;
    // The visible scene and the water, at the render scale's size; the
    // overlays copy or stretch it into the window.
    std::unique_ptr<ColorTarget> sceneTarget;
    glm::ivec2 sceneTargetSize;
    std::unique_ptr<ShaderProgram> upscaleProgram;
    std::unique_ptr<Upscaler> upscaler;
    ShadowPass shadow;

    // The health bar, the crosshair, messages, hit marks, the red of a hurt
    // and the pause label, over everything but the menus.
    std::unique_ptr<ScreenFeedback> feedback;

    void drawWaterImages(const World& world, const Camera& camera, const RenderSwitches& switches, bool inTurn,
                         const std::function<void(FrameStep)>& stepDone);
    void fitSceneTarget(glm::ivec2 size);
    void drawOverlays(const World& world, const Camera& camera, double now);
    void drawFeedback(const World& world, double now);

    // Counts the frames, for the water images drawn in turn; none drawn yet
    // leaves no scene to keep.
    unsigned frameNumber = 0;
};
