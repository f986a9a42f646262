/*
 * Builds the game's renderer in a real GL context and asks GL itself what came of it: sizes,
 * formats, filters, attachments, uniform locations and object names. Small query helpers bind an
 * object and read one property, and the tests compare the answers with what the renderer's passes
 * should have set up. The tests of the first fixture share one world, camera and renderer, so a
 * test that changes the window size or the filtering has to put it back before it ends. The last
 * test builds a renderer of its own, notes the names of its GL objects, destroys it and counts
 * which names still exist.
 */
#include "GlContext.h"

#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "gl/ShadowTarget.h"
#include "gl/Texture.h"
#include "renderer/PassSteps.h"
#include "renderer/Renderer.h"
#include "rules/Camera.h"
#include "rules/World.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Size {
    int width;
    int height;
};

// The size starts at -1 because GL writes nothing when it refuses a query: a failed read then
// can't pass for a real size, not even for an empty 0 by 0 image. The texture stays bound to the
// active unit afterwards.
Size levelSize(GLuint texture) {
    Size size{-1, -1};
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.height);
    return size;
}

// Reads a property of the image at level 0, such as its internal format. Wrapping, filters and
// depth comparison belong to the texture as a whole and go through textureParameter instead.
GLint levelParameter(GLuint texture, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
    return value;
}

GLint textureParameter(GLuint texture, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

// Leaves the framebuffer bound for drawing and reading, as complete does too. Tests that use
// either bind framebuffer 0 again at their end, so that the next one doesn't start on an offscreen
// target.
GLint attachmentParameter(GLuint framebuffer, GLenum attachment, GLenum name) {
    GLint value = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, name, &value);
    return value;
}

bool complete(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Size renderbufferSize(GLuint renderbuffer) {
    Size size{-1, -1};
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &size.width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return size;
}

// One renderer for the whole suite: building it costs a few seconds. The
// window is given a size of its own, which the targets must follow.
class RenderTargetsTest : public GlTest {
protected:
    static constexpr int width = 800;
    static constexpr int height = 600;

    // Runs once, ahead of the first test's own SetUp, so the context has to be made current here
    // before the renderer makes any GL object. The world comes first because the camera and the
    // renderer are both built from it.
    static void SetUpTestSuite() {
        glfwMakeContextCurrent(GlContext::window());
        world = std::make_unique<World>();
        camera = Camera::of(world->player(), width, height, Camera{});
        renderer = std::make_unique<Renderer>(*world, width, height);
        // The binding is read before it is reset to 0: the shadow map test later checks that the
        // constructor itself left the window's framebuffer bound.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        boundAfterBuild = static_cast<GLuint>(bound);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // The renderer deletes its GL objects as it goes, which needs the context current. It goes
    // before the world it was built from. Left to the static pointers, both would last until after
    // main has returned.
    static void TearDownTestSuite() {
        glfwMakeContextCurrent(GlContext::window());
        renderer.reset();
        world.reset();
    }

    // Static because the test framework makes a new fixture object for each test, while these have
    // to outlive them all.
    static std::unique_ptr<World> world;
    static Camera camera;
    static std::unique_ptr<Renderer> renderer;
    static GLuint boundAfterBuild;
};

std::unique_ptr<World> RenderTargetsTest::world;
Camera RenderTargetsTest::camera;
std::unique_ptr<Renderer> RenderTargetsTest::renderer;
GLuint RenderTargetsTest::boundAfterBuild = 0;

}  // namespace

namespace {

struct Target {
    const char* name;
    const ColorTarget* target;
    GLenum internalFormat;
    Size size;
};

// The reflection at a quarter of the window each way, the refraction at the
// window's size.
void expectTargetsOfWindow(const WaterPass& water, int width, int height) {
    // The quarter is an integer division: a window of 1000 by 400 expects a reflection of 250 by
    // 100, and one of 800 by 600 expects 200 by 150.
    const Target targets[] = {
        {"reflection", &water.reflection(), GL_RGB, {width / 4, height / 4}},
        {"refraction", &water.refraction(), GL_RGB, {width, height}},
    };
    for (const Target& named : targets) {
        SCOPED_TRACE(named.name);
        const Size size = levelSize(named.target->texture());
        EXPECT_EQ(size.width, named.size.width);
        EXPECT_EQ(size.height, named.size.height);
        EXPECT_EQ(levelParameter(named.target->texture(), GL_TEXTURE_INTERNAL_FORMAT), named.internalFormat);
        // The depth buffer is measured as well as the colour: GL draws only where all attachments
        // overlap, so a depth buffer left at an older, smaller size would cut the picture off.
        const Size depthSize = renderbufferSize(named.target->depthBuffer());
        EXPECT_EQ(depthSize.width, named.size.width);
        EXPECT_EQ(depthSize.height, named.size.height);
    }
}

}  // namespace

TEST_F(RenderTargetsTest, ColourTargetsFollowTheWindow) {
    const WaterPass& water = renderer->waterPass();
    expectTargetsOfWindow(water, 800, 600);
    renderer->fitWindow(1000, 400);
    expectTargetsOfWindow(water, 1000, 400);
    // A minimised window has no size: the targets stay as they are.
    renderer->fitWindow(0, 0);
    expectTargetsOfWindow(water, 1000, 400);
    // Besides checking one more resize, this gives the shared renderer back the size the other
    // tests count on.
    renderer->fitWindow(800, 600);
    expectTargetsOfWindow(water, 800, 600);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The scene's target is exactly the scene at the frame's render scale, with
// its colour clamped at the edges: the stretch reads all of it and nothing
// beyond. Back at full scale it is the window's size again.
TEST_F(RenderTargetsTest, SceneTargetIsTheSceneAtTheRenderScale) {
    const auto noStep = [](FrameStep) {};
    // The closing 1.0 comes after smaller scales, so it fails if the target shrinks but doesn't
    // grow again. The expected sizes come from scaledSize, so the rounding of a scale such as 0.73
    // is the renderer's own rule.
    for (const float scale : {1.0f, 0.5f, 0.73f, 1.0f}) {
        SCOPED_TRACE(scale);
        renderer->drawFrame(*world, camera, RenderSwitches{}, FrameQuality{scale}, 0.0, noStep);
        const ColorTarget& target = renderer->sceneImage();
        const glm::ivec2 expected = scaledSize(800, 600, scale);
        const Size size = levelSize(target.texture());
        EXPECT_EQ(size.width, expected.x);
        EXPECT_EQ(size.height, expected.y);
        const Size depthSize = renderbufferSize(target.depthBuffer());
        EXPECT_EQ(depthSize.width, expected.x);
        EXPECT_EQ(depthSize.height, expected.y);
        EXPECT_EQ(levelParameter(target.texture(), GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA);
        EXPECT_EQ(textureParameter(target.texture(), GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        EXPECT_EQ(textureParameter(target.texture(), GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
        EXPECT_TRUE(complete(target.framebuffer()));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(RenderTargetsTest, WaterTargetsHaveColourAndDepth) {
    struct Named {
        const char* name;
        const ColorTarget& target;
    };
    const Named targets[] = {
        {"reflection", renderer->waterPass().reflection()},
        {"refraction", renderer->waterPass().refraction()},
    };
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(complete(target.framebuffer()));
        EXPECT_EQ(levelParameter(target.texture(), GL_TEXTURE_INTERNAL_FORMAT), GL_RGB);
        EXPECT_EQ(textureParameter(target.texture(), GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(textureParameter(target.texture(), GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        // A framebuffer can be complete with some other image attached. Comparing names proves
        // that the texture the target hands out is the one drawn into, and the same goes for its
        // depth buffer below.
        EXPECT_EQ(static_cast<GLuint>(attachmentParameter(target.framebuffer(), GL_COLOR_ATTACHMENT0,
                                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
                  target.texture());
        EXPECT_EQ(static_cast<GLuint>(attachmentParameter(target.framebuffer(), GL_DEPTH_ATTACHMENT,
                                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
                  target.depthBuffer());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(RenderTargetsTest, ShadowMapIsAClearedComparingDepthTexture) {
    EXPECT_EQ(boundAfterBuild, 0u) << "building the renderer left a target of its own bound";
    const ShadowTarget& shadowMap = renderer->shadowPass().shadowMap();
    EXPECT_TRUE(complete(shadowMap.framebuffer()));
    EXPECT_EQ(static_cast<GLuint>(attachmentParameter(shadowMap.framebuffer(), GL_DEPTH_ATTACHMENT,
                                                      GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
              shadowMap.depthTexture());
    // The draw buffer is state of the bound framebuffer, so the shadow target has to be bound for
    // the question. GL_NONE means that it writes no colour, only depth.
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer());
    GLint drawBuffer = -1;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    EXPECT_EQ(drawBuffer, GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const GLuint map = shadowMap.depthTexture();
    const Size size = levelSize(map);
    EXPECT_EQ(size.width, 1024);
    EXPECT_EQ(size.height, 1024);
    EXPECT_EQ(levelParameter(map, GL_TEXTURE_INTERNAL_FORMAT), GL_DEPTH_COMPONENT24);
    // With comparison on, a shader's shadow lookup gives the result of a test instead of the
    // stored depth. Under GL_LESS a reference of 0.4 passes against a stored 1.0 and fails against
    // 0.3.
    EXPECT_EQ(textureParameter(map, GL_TEXTURE_COMPARE_MODE), GL_COMPARE_REF_TO_TEXTURE);
    EXPECT_EQ(textureParameter(map, GL_TEXTURE_COMPARE_FUNC), GL_LESS);

    // Filled with -1, which no depth can be, so a read that GL refuses fails the check below.
    // Depths end at 1.0, so a minimum of exactly 1.0 means that every texel holds the cleared
    // value.
    std::vector<float> depths(1024 * 1024, -1.0f);
    glBindTexture(GL_TEXTURE_2D, map);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    EXPECT_EQ(*std::min_element(depths.begin(), depths.end()), 1.0f);
}

TEST_F(RenderTargetsTest, BiasMatrixTakesTheOriginToTheMiddleOfTheShadowMap) {
    // Texture coordinates run from 0 to 1 where clip space runs from -1 to 1, so a centred point
    // at 0 must become 0 * 0.5 + 0.5 = 0.5. Only x and y are checked, not the depth.
    const glm::vec4 origin = renderer->shadowPass().depthBiasMvp(glm::mat4(1.0f)) * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x / origin.w, 0.5f, 1e-6f);
    EXPECT_NEAR(origin.y / origin.w, 0.5f, 1e-6f);
}

TEST_F(RenderTargetsTest, EveryLandscapeUniformIsFound) {
    const ScenePass::Locations& scene = renderer->scenePass().uniformLocations();
    const ShadowPass::Locations& shadow = renderer->shadowPass().uniformLocations();
    // GL gives -1 for a name that is no active uniform, misspelt or dropped because the shader
    // doesn't use it, and then silently ignores values set there. The number in a failure message
    // counts this list from 0: entry 3 is terrainShadowMap.
    const GLint locations[] = {
        scene.terrainCameraPosition, scene.terrainMvp,     scene.terrainDepthBiasMvp, scene.terrainShadowMap,
        scene.terrainPlane,          scene.terrainTexHigh, scene.terrainTexLow,       scene.basicMvp,
        scene.basicColorTexture,     shadow.colorTexture,  scene.basicPlane,          shadow.depthMvp,
    };
    for (size_t i = 0; i < std::size(locations); ++i) EXPECT_GE(locations[i], 0) << "entry " << i;
}

namespace {

// Every image the renderer loads: the scene's that follow the sampling, then
// those that keep their own.
std::vector<const Texture*> everyImage(const Renderer& renderer) {
    // The order matters: the sampling test splits this list at ScenePass::sampledImageCount. The
    // pointers belong to the renderer and are good only while it lives.
    const auto sampled = renderer.scenePass().sampledImages();
    std::vector<const Texture*> images(sampled.begin(), sampled.end());
    for (const Texture* kept :
         {&renderer.scenePass().emberImage(), &renderer.waterPass().ripples(), &renderer.waterPass().surfaceNormals()})
        images.push_back(kept);
    return images;
}

}  // namespace

TEST_F(RenderTargetsTest, NearestSamplingSwitchesTheSceneImagesOnly) {
    const std::vector<const Texture*> images = everyImage(*renderer);
    const std::size_t sampled = ScenePass::sampledImageCount;
    // Nearest comes first and smooth last, so the shared renderer ends with smooth filtering.
    for (const bool nearest : {true, false}) {
        SCOPED_TRACE(nearest ? "nearest" : "smooth");
        renderer->applyTextureFiltering(nearest);
        for (std::size_t i = 0; i < sampled; ++i) {
            // Magnifying has no mipmap modes, so smooth is plain GL_LINEAR here, while minifying
            // has its own constant.
            EXPECT_EQ(textureParameter(images[i]->id(), GL_TEXTURE_MAG_FILTER), nearest ? GL_NEAREST : GL_LINEAR);
            EXPECT_EQ(textureParameter(images[i]->id(), GL_TEXTURE_MIN_FILTER),
                      nearest ? GL_NEAREST : Texture::smoothMinFilter);
        }
        for (std::size_t i = sampled; i < images.size(); ++i)
            EXPECT_EQ(textureParameter(images[i]->id(), GL_TEXTURE_MIN_FILTER), Texture::smoothMinFilter);
    }
}

// The tree, bear, rock, grass, spear, bird and flame images, the embers',
// and the water's two maps: each its own texture, none left out.
TEST_F(RenderTargetsTest, EveryImageOfTheGameFolderLoads) {
    const std::vector<const Texture*> textures = everyImage(*renderer);
    // These two stop the test at once, since the loops below go through every pointer.
    ASSERT_EQ(textures.size(), 10u);
    ASSERT_EQ(std::count(textures.begin(), textures.end(), nullptr), 0);
    std::vector<GLuint> names;
    for (const Texture* texture : textures) names.push_back(texture->id());
    // std::unique finds only equal neighbours, hence the sort: 5, 3, 5 becomes 3, 5, 5 and the
    // repeat shows.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "a texture is listed twice";
    for (size_t i = 0; i < textures.size(); ++i) {
        const Size size = levelSize(textures[i]->id());
        EXPECT_GT(size.width, 0) << "texture " << i;
        EXPECT_GT(size.height, 0) << "texture " << i;
    }
}

namespace {

// Every GL object a built renderer made, by kind, and how many of them still exist.
struct RendererObjects {
    // Plain names rather than pointers to the owners, so they can still be asked about once the
    // renderer is gone.
    std::vector<GLuint> framebuffers, renderbuffers, textures, programs;

    explicit RendererObjects(const Renderer& renderer) {
        for (const ColorTarget* target :
             {&renderer.waterPass().reflection(), &renderer.waterPass().refraction(), &renderer.sceneImage()}) {
            framebuffers.push_back(target->framebuffer());
            renderbuffers.push_back(target->depthBuffer());
            textures.push_back(target->texture());
        }
        // The shadow target adds no renderbuffer, because its depth is a texture.
        framebuffers.push_back(renderer.shadowPass().shadowMap().framebuffer());
        textures.push_back(renderer.shadowPass().shadowMap().depthTexture());
        for (const Texture* texture : everyImage(renderer)) textures.push_back(texture->id());
        const ParticleSystem& fire = renderer.scenePass().campFire();
        for (const ShaderProgram* program :
             {&renderer.scenePass().spriteProgram(), &renderer.scenePass().groundProgram(),
              &renderer.waterPass().surfaceProgram(), &renderer.shadowPass().depthProgram(), &renderer.upscaling(),
              fire.updateShader(), fire.drawShader()})
            programs.push_back(program->handle());
    }

    size_t total() const { return framebuffers.size() + renderbuffers.size() + textures.size() + programs.size(); }

    // Each glIs call gives 1 or 0, so the sum counts the names that still stand for an object of
    // their kind.
    size_t alive() const {
        size_t count = 0;
        for (GLuint name : framebuffers) count += glIsFramebuffer(name);
        for (GLuint name : renderbuffers) count += glIsRenderbuffer(name);
        for (GLuint name : textures) count += glIsTexture(name);
        for (GLuint name : programs) count += glIsProgram(name);
        return count;
    }
};

using RendererLifetimeTest = GlTest;

}  // namespace

TEST_F(RendererLifetimeTest, DestroyingTheRendererReleasesItsTargetsProgramsAndTextures) {
    const World world;
    auto renderer = std::make_unique<Renderer>(world, 1280, 720);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A program in use would only be flagged for deletion.
    glUseProgram(0);
    // The names must be taken while the renderer lives. The assertion that follows keeps the final
    // zero meaningful: names that never were objects would count as none alive too.
    const RendererObjects objects(*renderer);
    ASSERT_EQ(objects.alive(), objects.total());

    renderer.reset();
    EXPECT_EQ(objects.alive(), 0u);
}
