/*
 * Builds the game's shader pairs through their factory functions and asks the driver what came
 * out. The tests cover linking, the types of uniforms, the locations of vertex attributes and the
 * deletion of GL objects. Uniforms and attributes are looked up in the linked program, where a
 * name that the shaders declare but do not use may be dropped, so a name found there is an active
 * one.
 */
#include "GlContext.h"

#include "gl/ShaderProgram.h"

#include <functional>
#include <map>
#include <string>

namespace {

struct GamePair {
    const char* name;
    // A function and not a finished program: the table is filled during static initialisation,
    // before any SetUp has run, so the GL work waits until a test calls it.
    std::function<std::unique_ptr<ShaderProgram>()> make;
};

const GamePair gamePairs[] = {
    {"basic", makeBasicShader},
    {"terrain", makeTerrainShader},
    {"newWater", makeWaterShader},
    {"shadowMap", [] { return makeShaderPair("shadowMap"); }},
    {"overlay", [] { return makeShaderPair("overlay"); }},
    {"hurtTint", [] { return makeShaderPair("hurtTint"); }},
};

GLint linkStatus(GLuint program) {
    // Starts at GL_FALSE, so a query that writes nothing counts as not linked.
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status;
}

// The type of an active uniform, or 0 when the program has none of that name.
GLenum uniformType(GLuint program, const char* name) {
    // Properties are queried by index, so the name is looked up first. The 0 returned for an
    // unknown name equals no type in the table below, so a missing uniform fails the comparison.
    const GLuint index = glGetProgramResourceIndex(program, GL_UNIFORM, name);
    if (index == GL_INVALID_INDEX) return 0;
    const GLenum property = GL_TYPE;
    GLint type = 0;
    glGetProgramResourceiv(program, GL_UNIFORM, index, 1, &property, 1, nullptr, &type);
    return static_cast<GLenum>(type);
}

using ShaderProgramTest = GlTest;

}  // namespace

TEST_F(ShaderProgramTest, EveryGamePairCompilesAndLinksFromTheGameFolder) {
    for (const GamePair& pair : gamePairs) {
        SCOPED_TRACE(pair.name);
        const std::unique_ptr<ShaderProgram> program = pair.make();
        EXPECT_TRUE(program->built());
        EXPECT_EQ(program->failure(), "");
        EXPECT_EQ(linkStatus(program->handle()), GL_TRUE);
        EXPECT_TRUE(glIsShader(program->shader(GL_VERTEX_SHADER)));
        EXPECT_TRUE(glIsShader(program->shader(GL_FRAGMENT_SHADER)));
        // With no geometry stage, the two attached shaders counted below are the vertex and
        // fragment ones just checked. The count also requires them to stay attached after linking.
        EXPECT_EQ(program->shader(GL_GEOMETRY_SHADER), 0u);
        GLint attached = 0;
        glGetProgramiv(program->handle(), GL_ATTACHED_SHADERS, &attached);
        EXPECT_EQ(attached, 2);
    }
}

TEST_F(ShaderProgramTest, LandscapeProgramsOfferTheUniformsThePassesSet) {
    struct Expected {
        const char* pair;
        const char* uniform;
        GLenum type;
    };
    const Expected table[] = {
        {"terrain", "MVP", GL_FLOAT_MAT4},
        {"terrain", "DepthBiasMVP", GL_FLOAT_MAT4},
        {"terrain", "cameraPosition", GL_FLOAT_VEC3},
        {"terrain", "plane", GL_FLOAT_VEC4},
        {"terrain", "shadowMap", GL_SAMPLER_2D_SHADOW},
        {"terrain", "texHigh", GL_SAMPLER_2D},
        {"terrain", "texLow", GL_SAMPLER_2D},
        {"basic", "MVP", GL_FLOAT_MAT4},
        {"basic", "plane", GL_FLOAT_VEC4},
        {"basic", "color_texture", GL_SAMPLER_2D},
        {"basic", "flash", GL_FLOAT},
        {"shadowMap", "depthMVP", GL_FLOAT_MAT4},
        {"shadowMap", "color_texture", GL_SAMPLER_2D},
    };
    // Each program is built once and shared by its rows. A row whose pair has no entry here makes
    // at() throw.
    std::map<std::string, std::unique_ptr<ShaderProgram>> programs;
    programs["terrain"] = makeTerrainShader();
    programs["basic"] = makeBasicShader();
    programs["shadowMap"] = makeShaderPair("shadowMap");
    for (const Expected& row : table) {
        SCOPED_TRACE(std::string(row.pair) + " " + row.uniform);
        EXPECT_EQ(uniformType(programs.at(row.pair)->handle(), row.uniform), row.type);
    }
}

TEST_F(ShaderProgramTest, ShadowProgramReadsTheBasicVertexArraysAtTheSameLocations) {
    const std::unique_ptr<ShaderProgram> basic = makeBasicShader();
    const std::unique_ptr<ShaderProgram> shadow = makeShaderPair("shadowMap");
    // One vertex array can feed both programs only if each location means the same attribute in
    // both.
    for (const char* attribute : {"position", "uv"}) {
        SCOPED_TRACE(attribute);
        const GLint location = glGetAttribLocation(basic->handle(), attribute);
        // Without this check an attribute missing from both programs would pass, as -1 equals -1.
        EXPECT_GE(location, 0);
        EXPECT_EQ(glGetAttribLocation(shadow->handle(), attribute), location);
    }
    // The terrain program only has to have these attributes; their locations are not compared with
    // those of the other two.
    const std::unique_ptr<ShaderProgram> terrain = makeTerrainShader();
    EXPECT_GE(glGetAttribLocation(terrain->handle(), "position"), 0);
    EXPECT_GE(glGetAttribLocation(terrain->handle(), "normal"), 0);
}

TEST_F(ShaderProgramTest, DestructionDeletesTheProgramAndItsShaders) {
    std::unique_ptr<ShaderProgram> program = makeBasicShader();
    // Copied first, since the program cannot be asked after the reset. GL keeps a deleted shader
    // alive while it is attached to a program, so the checks below pass only when the shaders are
    // deleted and nothing holds them any more.
    const GLuint names[3] = {program->handle(), program->shader(GL_VERTEX_SHADER), program->shader(GL_FRAGMENT_SHADER)};
    program.reset();
    EXPECT_FALSE(glIsProgram(names[0]));
    EXPECT_FALSE(glIsShader(names[1]));
    EXPECT_FALSE(glIsShader(names[2]));
}
