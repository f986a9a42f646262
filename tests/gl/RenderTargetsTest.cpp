#include "GlContext.h"

#include "app/Game.h"
#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "gl/ShadowTarget.h"
#include "gl/Texture.h"
#include "renderer/PassSteps.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Size {
    int width;
    int height;
};

Size levelSize(GLuint texture) {
    Size size{-1, -1};
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.height);
    return size;
}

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

// One assembled world for the whole suite: building it costs a few seconds.
// The window is given a size of its own, which the targets must follow.
class RenderTargetsTest : public GlTest {
protected:
    static void SetUpTestSuite() {
        glfwMakeContextCurrent(GlContext::window());
        Settings settings;
        settings.width = 800;
        settings.height = 600;
        game = std::make_unique<Game>(settings);
        game->buildRenderer();
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        boundAfterBuild = static_cast<GLuint>(bound);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    static void TearDownTestSuite() {
        glfwMakeContextCurrent(GlContext::window());
        game.reset();
    }

    static std::unique_ptr<Game> game;
    static GLuint boundAfterBuild;
};

std::unique_ptr<Game> RenderTargetsTest::game;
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
void expectTargetsOfWindow(Game& game, int width, int height) {
    const Target targets[] = {
        {"reflection",
         game.insidesForTests().renderer->insidesForTests().water.insidesForTests().reflectionTarget.get(),
         GL_RGB,
         {width / 4, height / 4}},
        {"refraction",
         game.insidesForTests().renderer->insidesForTests().water.insidesForTests().refractionTarget.get(),
         GL_RGB,
         {width, height}},
    };
    for (const Target& named : targets) {
        SCOPED_TRACE(named.name);
        const Size size = levelSize(named.target->texture);
        EXPECT_EQ(size.width, named.size.width);
        EXPECT_EQ(size.height, named.size.height);
        EXPECT_EQ(levelParameter(named.target->texture, GL_TEXTURE_INTERNAL_FORMAT), named.internalFormat);
        const Size depthSize = renderbufferSize(named.target->depthBuffer);
        EXPECT_EQ(depthSize.width, named.size.width);
        EXPECT_EQ(depthSize.height, named.size.height);
    }
}

}  // namespace

TEST_F(RenderTargetsTest, ColourTargetsFollowTheWindow) {
    expectTargetsOfWindow(*game, 800, 600);
    game->insidesForTests().renderer->fitWindow(1000, 400);
    expectTargetsOfWindow(*game, 1000, 400);
    // A minimised window has no size: the targets stay as they are.
    game->insidesForTests().renderer->fitWindow(0, 0);
    expectTargetsOfWindow(*game, 1000, 400);
    game->insidesForTests().renderer->fitWindow(800, 600);
    expectTargetsOfWindow(*game, 800, 600);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The scene's target is exactly the scene at the frame's render scale, with
// its colour clamped at the edges: the stretch reads all of it and nothing
// beyond. Back at full scale it is the window's size again.
TEST_F(RenderTargetsTest, SceneTargetIsTheSceneAtTheRenderScale) {
    const auto noStep = [](FrameStep) {};
    for (const float scale : {1.0f, 0.5f, 0.73f, 1.0f}) {
        SCOPED_TRACE(scale);
        game->insidesForTests().renderer->drawFrame(game->insidesForTests().world, game->insidesForTests().camera,
                                                    RenderSwitches{}, FrameQuality{scale}, 0.0, noStep);
        const ColorTarget& target = *game->insidesForTests().renderer->insidesForTests().sceneTarget;
        const glm::ivec2 expected = scaledSize(800, 600, scale);
        const Size size = levelSize(target.texture);
        EXPECT_EQ(size.width, expected.x);
        EXPECT_EQ(size.height, expected.y);
        const Size depthSize = renderbufferSize(target.depthBuffer);
        EXPECT_EQ(depthSize.width, expected.x);
        EXPECT_EQ(depthSize.height, expected.y);
        EXPECT_EQ(levelParameter(target.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA);
        EXPECT_EQ(textureParameter(target.texture, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        EXPECT_EQ(textureParameter(target.texture, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
        EXPECT_TRUE(complete(target.framebuffer));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(RenderTargetsTest, WaterTargetsHaveColourAndDepth) {
    struct Target {
        const char* name;
        GLuint framebuffer;
        GLuint texture;
        GLuint depth;
    };
    const Target targets[] = {
        {"reflection",
         game->insidesForTests().renderer->insidesForTests().water.insidesForTests().reflectionTarget->framebuffer,
         game->insidesForTests().renderer->insidesForTests().water.insidesForTests().reflectionTarget->texture,
         game->insidesForTests().renderer->insidesForTests().water.insidesForTests().reflectionTarget->depthBuffer},
        {"refraction",
         game->insidesForTests().renderer->insidesForTests().water.insidesForTests().refractionTarget->framebuffer,
         game->insidesForTests().renderer->insidesForTests().water.insidesForTests().refractionTarget->texture,
         game->insidesForTests().renderer->insidesForTests().water.insidesForTests().refractionTarget->depthBuffer},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        EXPECT_TRUE(complete(target.framebuffer));
        EXPECT_EQ(levelParameter(target.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB);
        EXPECT_EQ(textureParameter(target.texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(textureParameter(target.texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        EXPECT_EQ(static_cast<GLuint>(attachmentParameter(target.framebuffer, GL_COLOR_ATTACHMENT0,
                                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
                  target.texture);
        EXPECT_EQ(static_cast<GLuint>(attachmentParameter(target.framebuffer, GL_DEPTH_ATTACHMENT,
                                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
                  target.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(RenderTargetsTest, ShadowMapIsAClearedComparingDepthTexture) {
    EXPECT_EQ(boundAfterBuild, 0u) << "building the renderer left a target of its own bound";
    EXPECT_TRUE(complete(
        game->insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->framebuffer));
    EXPECT_EQ(
        static_cast<GLuint>(attachmentParameter(
            game->insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->framebuffer,
            GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)),
        game->insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->depthTexture);
    glBindFramebuffer(
        GL_FRAMEBUFFER,
        game->insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->framebuffer);
    GLint drawBuffer = -1;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    EXPECT_EQ(drawBuffer, GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const GLuint map =
        game->insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->depthTexture;
    const Size size = levelSize(map);
    EXPECT_EQ(size.width, 1024);
    EXPECT_EQ(size.height, 1024);
    EXPECT_EQ(levelParameter(map, GL_TEXTURE_INTERNAL_FORMAT), GL_DEPTH_COMPONENT24);
    EXPECT_EQ(textureParameter(map, GL_TEXTURE_COMPARE_MODE), GL_COMPARE_REF_TO_TEXTURE);
    EXPECT_EQ(textureParameter(map, GL_TEXTURE_COMPARE_FUNC), GL_LESS);

    std::vector<float> depths(1024 * 1024, -1.0f);
    glBindTexture(GL_TEXTURE_2D, map);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    EXPECT_EQ(*std::min_element(depths.begin(), depths.end()), 1.0f);
}

TEST_F(RenderTargetsTest, BiasMatrixTakesTheOriginToTheMiddleOfTheShadowMap) {
    const glm::vec4 origin = game->insidesForTests().renderer->insidesForTests().shadow.depthBiasMvp(glm::mat4(1.0f)) *
                             glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x / origin.w, 0.5f, 1e-6f);
    EXPECT_NEAR(origin.y / origin.w, 0.5f, 1e-6f);
}

TEST_F(RenderTargetsTest, EveryLandscapeUniformIsFound) {
    const GLint locations[] = {
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainCameraPosition,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainMvp,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainDepthBiasMvp,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainShadowMap,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainPlane,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainTexHigh,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().terrainTexLow,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().basicMvp,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().basicColorTexture,
        game->insidesForTests().renderer->insidesForTests().shadow.uniformLocations().colorTexture,
        game->insidesForTests().renderer->insidesForTests().scene.uniformLocations().basicPlane,
        game->insidesForTests().renderer->insidesForTests().shadow.uniformLocations().depthMvp,
    };
    for (size_t i = 0; i < std::size(locations); ++i) EXPECT_GE(locations[i], 0) << "entry " << i;
}

TEST_F(RenderTargetsTest, NearestSamplingSwitchesTheSceneImagesOnly) {
    const Texture* scene[] = {
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().treeTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().bearTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().rockTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().grassGroundTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().spearTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().birdTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().fireTexture.get()};
    const Texture* untouched[] = {
        game->insidesForTests().renderer->insidesForTests().water.insidesForTests().dudvTexture.get(),
        game->insidesForTests().renderer->insidesForTests().water.insidesForTests().normalTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().particleTexture.get()};
    for (const bool nearest : {true, false}) {
        SCOPED_TRACE(nearest ? "nearest" : "smooth");
        game->insidesForTests().renderer->applyTextureFiltering(nearest);
        for (const Texture* texture : scene) {
            EXPECT_EQ(textureParameter(texture->id, GL_TEXTURE_MAG_FILTER), nearest ? GL_NEAREST : GL_LINEAR);
            EXPECT_EQ(textureParameter(texture->id, GL_TEXTURE_MIN_FILTER),
                      nearest ? GL_NEAREST : Texture::smoothMinFilter);
        }
        for (const Texture* texture : untouched)
            EXPECT_EQ(textureParameter(texture->id, GL_TEXTURE_MIN_FILTER), Texture::smoothMinFilter);
    }
}

TEST_F(RenderTargetsTest, EveryImageOfTheGameFolderLoads) {
    const Texture* textures[] = {
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().treeTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().bearTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().rockTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().grassGroundTexture.get(),
        game->insidesForTests().renderer->insidesForTests().water.insidesForTests().dudvTexture.get(),
        game->insidesForTests().renderer->insidesForTests().water.insidesForTests().normalTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().spearTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().birdTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().particleTexture.get(),
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().fireTexture.get()};
    for (size_t i = 0; i < std::size(textures); ++i) {
        const Size size = levelSize(textures[i]->id);
        EXPECT_GT(size.width, 0) << "texture " << i;
        EXPECT_GT(size.height, 0) << "texture " << i;
    }
}

namespace {

// Every GL object a built game made, by kind, and how many of them still exist.
struct GameObjects {
    std::vector<GLuint> framebuffers, renderbuffers, textures, programs;

    explicit GameObjects(Game& game) {
        for (const ColorTarget* target :
             {game.insidesForTests().renderer->insidesForTests().water.insidesForTests().reflectionTarget.get(),
              game.insidesForTests().renderer->insidesForTests().water.insidesForTests().refractionTarget.get(),
              game.insidesForTests().renderer->insidesForTests().sceneTarget.get()}) {
            framebuffers.push_back(target->framebuffer);
            renderbuffers.push_back(target->depthBuffer);
            textures.push_back(target->texture);
        }
        framebuffers.push_back(
            game.insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->framebuffer);
        textures.push_back(
            game.insidesForTests().renderer->insidesForTests().shadow.insidesForTests().shadowTarget->depthTexture);
        for (const auto* texture :
             {&game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().treeTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().bearTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().rockTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().grassGroundTexture,
              &game.insidesForTests().renderer->insidesForTests().water.insidesForTests().dudvTexture,
              &game.insidesForTests().renderer->insidesForTests().water.insidesForTests().normalTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().spearTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().birdTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().particleTexture,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().fireTexture})
            textures.push_back((*texture)->id);
        for (const auto* program :
             {&game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().basicProgram,
              &game.insidesForTests().renderer->insidesForTests().scene.insidesForTests().terrainProgram,
              &game.insidesForTests().renderer->insidesForTests().water.insidesForTests().program,
              &game.insidesForTests().renderer->insidesForTests().shadow.insidesForTests().program,
              &game.insidesForTests().renderer->insidesForTests().upscaleProgram,
              &game.insidesForTests()
                   .renderer->insidesForTests()
                   .scene.insidesForTests()
                   .fire.insidesForTests()
                   .updateProgram,
              &game.insidesForTests()
                   .renderer->insidesForTests()
                   .scene.insidesForTests()
                   .fire.insidesForTests()
                   .renderProgram})
            programs.push_back((*program)->handle());
    }

    size_t total() const { return framebuffers.size() + renderbuffers.size() + textures.size() + programs.size(); }

    size_t alive() const {
        size_t count = 0;
        for (GLuint name : framebuffers) count += glIsFramebuffer(name);
        for (GLuint name : renderbuffers) count += glIsRenderbuffer(name);
        for (GLuint name : textures) count += glIsTexture(name);
        for (GLuint name : programs) count += glIsProgram(name);
        return count;
    }
};

using GameLifetimeTest = GlTest;

}  // namespace

TEST_F(GameLifetimeTest, DestroyingTheGameReleasesItsTargetsProgramsAndTextures) {
    auto game = std::make_unique<Game>();
    game->buildRenderer();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A program in use would only be flagged for deletion.
    glUseProgram(0);
    const GameObjects objects(*game);
    ASSERT_EQ(objects.alive(), objects.total());

    game.reset();
    EXPECT_EQ(objects.alive(), 0u);
}
