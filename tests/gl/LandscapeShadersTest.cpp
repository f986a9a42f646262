/*
 * Draws a single quad with the landscape's shader programs into an 8 by 8 offscreen target and
 * checks the colour or depth read back from its middle. One-texel textures and hand-made matrices
 * pin down the shader inputs, so a test can change one value and blame the result on it. The
 * fixture makes the programs, target and images anew for each test; drawTerrain and drawSprite
 * then clear, bind, upload, draw and return the centre pixel. The shadow caster test sets up its
 * own program, because its result is depth and not colour.
 */
#include "GlContext.h"
#include "OffscreenTarget.h"
#include "TestQuad.h"

#include "generated/ShadingConstants.h"
#include "gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <cstdlib>

namespace {

// The clear colour as floats, and below it the same colour as the bytes read back. The two must
// agree: a pixel equal to the second is how a test sees that nothing was drawn.
const glm::vec4 background(0.0f, 0.0f, 0.0f, 1.0f);
const Rgba8 backgroundPixel{0, 0, 0, 255};
// The game clears to this colour: full fog must land on exactly it, or the
// far ground shows a seam against the sky.
unsigned char channel(float value) { return static_cast<unsigned char>(std::lround(value * 255.0f)); }
const Rgba8 skyPixel{channel(shading::skyColour.r), channel(shading::skyColour.g), channel(shading::skyColour.b), 255};

// Seen from straight above: world x to the right, world -z up the screen,
// every point at clip depth 0 with w = 1 (so no distance fog).
const glm::mat4 topDown(1, 0, 0, 0,   // x
                        0, 0, 0, 0,   // y
                        0, -1, 0, 0,  // z
                        0, 0, 0, 1);
// The same picture with every w = 20: far beyond where the fog is complete.
const glm::mat4 topDownFarAway = topDown * 20.0f;

// Sends every point to the middle of the shadow map at depth 0.5.
const glm::mat4 intoShadowMapCentre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 1);
// Sends every point beside the shadow map.
const glm::mat4 besideShadowMap(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0f, 2.0f, 0.5f, 1);

// With a zero normal, the plane's dot product with a point of w = 1 is just the plane's last
// number. So 1 keeps a quad and -1 clips it away, wherever it lies.
const glm::vec4 keepEverything(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 keepNothing(0.0f, 0.0f, 0.0f, -1.0f);

// The light's position taken as a direction from the origin; only its x and z are used, to tilt
// slopes towards or away from it.
const glm::vec3 towardsSun = glm::normalize(shading::lightPosition);

// A 1 x 1 image of one colour.
class SolidTexture {
public:
    explicit SolidTexture(Rgba8 colour) {
        glGenTextures(1, &id);
        // Binds on whichever texture unit happens to be active and displaces what was there, so
        // textures must be made before the units of a draw are filled.
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    ~SolidTexture() { glDeleteTextures(1, &id); }
    // A copy would hold the same texture name, and the first destructor to run would delete it
    // under the other.
    SolidTexture(const SolidTexture&) = delete;
    SolidTexture& operator=(const SolidTexture&) = delete;

    void bind(GLuint unit) const {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, id);
    }

    GLuint id = 0;
};

// A 1 x 1 depth texture with comparison on, as the game's shadow map is.
class ShadowDepth {
public:
    explicit ShadowDepth(float depth) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // The comparison passes where the reference depth is less than the stored one.
        // intoShadowMapCentre gives a reference of 0.5, so a stored 1.0 leaves the ground lit and
        // a stored 0.0 shades it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LESS);
    }
    ~ShadowDepth() { glDeleteTextures(1, &id); }
    ShadowDepth(const ShadowDepth&) = delete;
    ShadowDepth& operator=(const ShadowDepth&) = delete;

    GLuint id = 0;
};

// A sum from 0 to 765, not an average, so it is only good for comparing one pixel with another.
int brightness(const Rgba8& pixel) { return pixel[0] + pixel[1] + pixel[2]; }

// The default tolerance of one step allows for rounding to 8 bits. Alpha is compared as well.
void expectNear(const Rgba8& actual, const Rgba8& expected, int tolerance = 1) {
    for (size_t channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], tolerance) << "channel " << channel;
}

// The program must already be in use, since glUniform calls write to the current one. A name the
// program lacks gives location -1, which GL ignores without an error.
void uploadMatrix(GLuint program, const char* name, const glm::mat4& matrix) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

void uploadVector(GLuint program, const char* name, const glm::vec4& vector) {
    glUniform4fv(glGetUniformLocation(program, name), 1, glm::value_ptr(vector));
}

// Draws one quad at a time with the game's own landscape programs, on the
// texture units the scene pass uses, into a small target read back at its centre.
class LandscapeShadersTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        terrain = makeTerrainShader();
        basic = makeBasicShader();
        target = std::make_unique<OffscreenTarget>(8, 8);
        grass = std::make_unique<SolidTexture>(Rgba8{0, 100, 0, 255});
        rock = std::make_unique<SolidTexture>(Rgba8{100, 0, 100, 255});
        // Without the depth test no depth is written, and the tests that read depth would find
        // only the cleared value. Without the clip distance enabled, the plane would cut nothing.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CLIP_DISTANCE0);
    }
    void TearDown() override {
        terrain.reset();
        basic.reset();
        target.reset();
        grass.reset();
        rock.reset();
        glDisable(GL_CLIP_DISTANCE0);
        glDisable(GL_DEPTH_TEST);
        glActiveTexture(GL_TEXTURE0);
        GlTest::TearDown();
    }

    // The defaults describe low, flat ground that is lit, free of fog and unclipped. Each test
    // changes only the fields it is about.
    struct TerrainScene {
        float height = -1.0f;
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        glm::mat4 mvp = topDown;
        glm::mat4 depthBiasMvp = intoShadowMapCentre;
        float shadowDepth = 1.0f;
        glm::vec4 plane = keepEverything;
    };

    Rgba8 drawTerrain(const TerrainScene& scene) {
        // Made before the images are bound: its constructor binds on the active unit, which may
        // still be 7 or 5 from an earlier draw, and would push out the grass if it came after. It
        // lives until the centre has been read.
        const ShadowDepth shadow(scene.shadowDepth);
        target->clear(background);
        const GLuint program = terrain->handle();
        glUseProgram(program);
        rock->bind(6);
        glUniform1i(glGetUniformLocation(program, "texHigh"), 6);
        grass->bind(7);
        glUniform1i(glGetUniformLocation(program, "texLow"), 7);
        uploadMatrix(program, "MVP", scene.mvp);
        glUniform3f(glGetUniformLocation(program, "cameraPosition"), 0.0f, 5.0f, 0.0f);
        uploadMatrix(program, "DepthBiasMVP", scene.depthBiasMvp);
        uploadVector(program, "plane", scene.plane);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadow.id);
        glUniform1i(glGetUniformLocation(program, "shadowMap"), 2);
        TestQuad(terrain.get(), TestQuad::ground(scene.height), scene.normal).draw();
        return target->centre();
    }

    Rgba8 drawSprite(const SolidTexture& image, const glm::mat4& mvp, const glm::vec4& plane) {
        target->clear(background);
        const GLuint program = basic->handle();
        glUseProgram(program);
        image.bind(5);
        glUniform1i(glGetUniformLocation(program, "color_texture"), 5);
        uploadMatrix(program, "MVP", mvp);
        uploadVector(program, "plane", plane);
        TestQuad(basic.get(), TestQuad::ground(0.0f)).draw();
        return target->centre();
    }

    std::unique_ptr<ShaderProgram> terrain;
    std::unique_ptr<ShaderProgram> basic;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SolidTexture> grass;
    std::unique_ptr<SolidTexture> rock;
};

}  // namespace

TEST_F(LandscapeShadersTest, LowFlatGroundIsGrassAndHighOrSteepGroundIsRock) {
    // The grass image has only green and the rock image only red and blue, so the channels tell
    // which of them was sampled.
    const Rgba8 lowFlat = drawTerrain({});
    EXPECT_GT(lowFlat[1], 60);
    EXPECT_LT(lowFlat[0], lowFlat[1] / 4);

    TerrainScene high;
    high.height = 3.0f;
    TerrainScene steep;
    // Normalised, this normal's y is about 0.62. The height stays at the low default, so the slope
    // alone must bring out the rock.
    steep.normal = glm::normalize(glm::vec3(-1.0f, 0.8f, 0.0f));
    for (const TerrainScene& rocky : {high, steep}) {
        const Rgba8 pixel = drawTerrain(rocky);
        EXPECT_GT(pixel[0], 40);
        EXPECT_LT(pixel[1], pixel[0] / 4);
    }
}

TEST_F(LandscapeShadersTest, SlopesFacingTheSunAreBrighter) {
    // The same steepness, turned towards the sun and away from it.
    TerrainScene sunny;
    // Both normals have the same y before and after normalising, so steepness cannot account for
    // the difference in light. If the far slope sums to 100, the sunny one must exceed 125.
    sunny.normal = glm::normalize(glm::vec3(towardsSun.x, 0.5f, towardsSun.z));
    TerrainScene turnedAway;
    turnedAway.normal = glm::normalize(glm::vec3(-towardsSun.x, 0.5f, -towardsSun.z));
    EXPECT_GT(brightness(drawTerrain(sunny)), brightness(drawTerrain(turnedAway)) * 5 / 4);
}

TEST_F(LandscapeShadersTest, ShadowDarkensOnlyInsideTheLightsPicture) {
    TerrainScene lit;
    TerrainScene shadowed;
    shadowed.shadowDepth = 0.0f;
    const int litBrightness = brightness(drawTerrain(lit));
    const int shadowedBrightness = brightness(drawTerrain(shadowed));
    EXPECT_LT(shadowedBrightness, litBrightness * 3 / 4);
    EXPECT_GT(shadowedBrightness, 0) << "shadow must leave the ambient light";

    TerrainScene outside = shadowed;
    // No wrap mode is set on the depth texture, so by default the lookup at (2, 2) repeats onto
    // its one texel, which shades. Matching the lit ground therefore takes a shader that itself
    // treats points beyond the map as lit.
    outside.depthBiasMvp = besideShadowMap;
    EXPECT_EQ(brightness(drawTerrain(outside)), litBrightness);
}

TEST_F(LandscapeShadersTest, DistantGroundAndSpritesFadeIntoTheSky) {
    TerrainScene far;
    far.mvp = topDownFarAway;
    expectNear(drawTerrain(far), skyPixel);
    const SolidTexture red({255, 0, 0, 255});
    expectNear(drawSprite(red, topDownFarAway, keepEverything), skyPixel);
    // The same sprite at w = 1 keeps its own red, which shows that the sky colour above came from
    // the distance.
    expectNear(drawSprite(red, topDown, keepEverything), {255, 0, 0, 255});
}

TEST_F(LandscapeShadersTest, SpritesDropTransparentTexels) {
    const SolidTexture clear({255, 0, 0, 20});
    EXPECT_EQ(drawSprite(clear, topDown, keepEverything), backgroundPixel);
    // A texel that was kept would leave 0.5 here, the window depth of clip depth 0; 1.0 is the
    // cleared value.
    EXPECT_EQ(target->depthAt(4, 4), 1.0f) << "a dropped texel must not write depth";
}

TEST_F(LandscapeShadersTest, BothProgramsClipAgainstThePlane) {
    TerrainScene clipped;
    clipped.plane = keepNothing;
    EXPECT_EQ(drawTerrain(clipped), backgroundPixel);
    const SolidTexture red({255, 0, 0, 255});
    EXPECT_EQ(drawSprite(red, topDown, keepNothing), backgroundPixel);
}

TEST_F(LandscapeShadersTest, ShadowCastersWriteDepthOnlyWhereTheImageIsOpaque) {
    const std::unique_ptr<ShaderProgram> shadow = makeShaderPair("shadowMap");
    const SolidTexture opaque({0, 0, 0, 255});
    const SolidTexture clear({0, 0, 0, 0});
    shadow->use();
    uploadMatrix(shadow->handle(), "depthMVP", topDown);
    glUniform1i(glGetUniformLocation(shadow->handle(), "color_texture"), 3);
    // The casters' vertex arrays are recorded against the basic program.
    TestQuad quad(basic.get(), TestQuad::ground(0.0f));
    // Both images are black and differ only in alpha. The opaque one must write 0.5, which is clip
    // depth 0 mapped to the 0 to 1 range, and the clear one must leave the cleared 1.0.
    for (const auto& [image, depth] : {std::pair{&opaque, 0.5f}, std::pair{&clear, 1.0f}}) {
        target->clear(background);
        image->bind(3);
        quad.draw();
        EXPECT_NEAR(target->depthAt(4, 4), depth, 1e-6f);
    }
}
