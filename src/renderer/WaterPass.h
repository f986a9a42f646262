#pragma once

#include "files/UsualWindow.h"
#include "landscape/LakeMap.h"
#include "rules/Camera.h"
#include "rules/NoiseGenerator.h"
#include "view/FrameQuality.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>

class ColorTarget;
class ShaderProgram;
class Terrain;
class Texture;
class Water;

// The lakes' surface and the two images it shows: the scene mirrored above
// the water and the scene seen through it. The images are drawn only where
// the water can read them.
class WaterPass {
public:
    // Draws the scene from a camera, kept above or below a clip plane, sending
    // only what `drawnPart` (a clip-space narrowing) keeps in view.
    using SceneDrawing = std::function<void(const Camera&, const glm::vec4& clipPlane, const glm::mat4& drawnPart)>;

    // Builds the program (a failure ends the game), the maps, the surface and
    // the lake map over `terrain`, and the images for a window of this size.
    WaterPass(const Terrain& terrain, int width, int height);
    ~WaterPass();
    WaterPass(const WaterPass&) = delete;
    WaterPass& operator=(const WaterPass&) = delete;

    // Where the water shows over `terrain`, in place of the old ground's map.
    void mapLakes(const Terrain& terrain);
    // The ripples move on by time alone.
    void advance(float seconds);
    // Whether the images are already made for a window of this size.
    bool fits(int width, int height) const;
    // Makes the images for a window of this size; the reflection is a quarter
    // of it each way: the ripples blur it anyway.
    void createTargets(int width, int height);
    // The frame's drawn part of each image at the quality's scale (the
    // refraction's halved each way when the quality says so), the part of the
    // screen the water may cover from this camera and the part of the
    // reflection it may read. Ground drawn as lines (not `solidGround`) hides
    // no water.
    void beginFrame(const Camera& camera, const NoiseGenerator& noise, const FrameQuality& quality, bool solidGround);
    // The reflection is drawn with `camera`'s gaze from a point raised by
    // twice the eye's height over the lowest eye: only its view differs.
    static Camera reflectionCamera(const Camera& camera);
    void renderReflection(const Camera& camera, const SceneDrawing& drawScene);
    void renderRefraction(const Camera& camera, const SceneDrawing& drawScene);
    // The surface, into whatever target is bound; where the lake map holds,
    // the parts the ground hides are left out.
    void drawSurface(const Camera& camera);

    struct Locations {
        // Where the surface is seen from.
        GLint cameraPosition = -1, mvp = -1, model = -1, view = -1, projection = -1;
        // The images and maps it samples, and the part of each image drawn.
        GLint reflectionTexture = -1, refractionTexture = -1, dudvMap = -1, normalMap = -1;
        GLint moveFactor = -1, reflectionRegion = -1, refractionRegion = -1;
    };
    const Locations& uniformLocations() const { return at; }

    // The surface's program, its two maps and the two images it shows.
    const ShaderProgram& surfaceProgram() const { return *program; }
    const Texture& ripples() const { return *dudvTexture; }
    const Texture& surfaceNormals() const { return *normalTexture; }
    const ColorTarget& reflection() const { return *reflectionTarget; }
    const ColorTarget& refraction() const { return *refractionTarget; }
    // How far the ripples have moved on, in [0, 1].
    float waveOffset() const { return moveFactor; }
    // What the last frame found: the part of the screen the water may
    // cover, the part of the reflection it may read, and whether the lake
    // map could tell.
    const ScreenArea& waterInView() const { return waterArea; }
    const ScreenArea& mirrorInView() const { return mirrorArea; }
    bool lakeMapHeld() const { return lakeMapHolds; }

private:
    float moveFactor = 0.0f;
    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<Texture> dudvTexture;
    std::unique_ptr<Texture> normalTexture;
    std::unique_ptr<Water> surface;
    std::unique_ptr<LakeMap> lakes;

    int reflectionWidth = 320;
    int reflectionHeight = 180;
    int refractionWidth = UsualWindow::width;
    int refractionHeight = UsualWindow::height;
    std::unique_ptr<ColorTarget> reflectionTarget;
    std::unique_ptr<ColorTarget> refractionTarget;
    // The pixels of each image as last drawn, which the water reads, and
    // those this frame draws into when it draws that image.
    glm::ivec2 reflectionRegion{320, 180};
    glm::ivec2 refractionRegion{UsualWindow::width, UsualWindow::height};
    glm::ivec2 nextReflectionRegion = reflectionRegion;
    glm::ivec2 nextRefractionRegion = refractionRegion;
    // Until a frame has looked, the water may be anywhere.
    ScreenArea waterArea{false, glm::vec2(0.0f), glm::vec2(1.0f)};
    // The part of the reflection image the water may read this frame.
    ScreenArea mirrorArea{false, glm::vec2(0.0f), glm::vec2(1.0f)};
    // Whether the lake map could tell where the water is from this eye, with
    // the ground drawn filled (lines hide no water).
    bool lakeMapHolds = false;
    IndexRanges surfaceInView;  // kept between frames so its storage is reused

    void lookUpLocations();
    void bindImages();

    Locations at;
};
