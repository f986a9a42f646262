/*
 * Turns shader files into a linked GL program: each file is expanded to one source string and
 * compiled into its own shader object, then the shaders are attached and linked. The constructor
 * runs these steps in order, and the first one to fail leaves its message in failureMessage with
 * linked still false. Object names are stored in members as soon as they exist, so the destructor
 * frees them after a failure too. The factories at the end turn a failed build into a fatal error.
 */
#include "gl/ShaderProgram.h"

#include "console/FatalError.h"
#include "files/DataFolder.h"
#include "gl/ShaderPreprocessor.h"

#include <vector>

namespace {

// False when the file cannot be opened or its includes run away.
bool readShaderFile(const std::string& path, std::string& source) {
    std::vector<std::string> lines;
    if (!ShaderPreprocessor(lines).run(false, path)) return false;
    // Nothing is put between the lines, so any line break the compiler needs must already be in
    // them.
    for (const std::string& line : lines) source += line;
    return true;
}

// A zero-filled buffer of the reported length, read up to its first zero byte,
// so an empty log gives an empty message.
template <class LengthQuery, class LogQuery>
std::string infoLog(GLuint object, LengthQuery queryLength, LogQuery queryLog) {
    GLint length = 0;
    queryLength(object, GL_INFO_LOG_LENGTH, &length);
    // GL's reported length includes the terminating zero. With a length of 0 the buffer still gets
    // one zero byte, so there is a terminated string to read.
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1), '\0');
    queryLog(object, length, nullptr, buffer.data());
    return std::string(buffer.data());
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexPath, const std::string& fragmentPath)
    : ShaderProgram(vertexPath, "", fragmentPath) {}

ShaderProgram::ShaderProgram(const std::string& vertexPath, const std::string& geometryPath,
                             const std::string& fragmentPath, const std::vector<const char*>& feedback) {
    program = glCreateProgram();
    if (program == 0) {
        failureMessage = "failed to create shader program";
        return;
    }
    // The chain stops at the first failure: if the vertex file does not compile, the other two
    // slots stay 0 and nothing is linked.
    linked = compileShader(vertexPath, GL_VERTEX_SHADER, vertexShader) &&
             compileShader(geometryPath, GL_GEOMETRY_SHADER, geometryShader) &&
             compileShader(fragmentPath, GL_FRAGMENT_SHADER, fragmentShader) && link(feedback);
}

ShaderProgram::~ShaderProgram() {
    // GL ignores the name 0, so stages never created need no test. Deleting the program also
    // detaches its shaders.
    glDeleteProgram(program);
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    glDeleteShader(geometryShader);
}

void ShaderProgram::use() const { glUseProgram(program); }

GLint ShaderProgram::uniformLocation(const char* name) const { return glGetUniformLocation(program, name); }

GLint ShaderProgram::attributeLocation(const char* name) const { return glGetAttribLocation(program, name); }

GLuint ShaderProgram::shader(GLenum stage) const {
    switch (stage) {
    case GL_VERTEX_SHADER:
        return vertexShader;
    case GL_GEOMETRY_SHADER:
        return geometryShader;
    case GL_FRAGMENT_SHADER:
        return fragmentShader;
    default:
        return 0;
    }
}

bool ShaderProgram::compileShader(const std::string& path, GLenum stage, GLuint& slot) {
    if (path.empty()) return true;
    std::string source;
    // The message itself names no file; the path follows on its own line so a
    // broken install says which file is missing.
    if (!readShaderFile(path, source)) {
        failureMessage = "failed to open shader file\n" + path;
        return false;
    }
    slot = glCreateShader(stage);
    if (slot == 0) {
        failureMessage = "failed to create shader ";
        return false;
    }
    const GLchar* text = source.c_str();
    // The null length array makes GL read up to the terminating zero. GL copies the text, so the
    // local string may go away afterwards.
    glShaderSource(slot, 1, &text, nullptr);
    glCompileShader(slot);
    GLint status = GL_FALSE;
    glGetShaderiv(slot, GL_COMPILE_STATUS, &status);
    if (status != GL_FALSE && glIsShader(slot)) return true;
    failureMessage = infoLog(slot, glGetShaderiv, glGetShaderInfoLog);
    // Set only here, so it stays empty when a file could not be opened or the link failed.
    uncompiledPath = path;
    return false;
}

bool ShaderProgram::link(const std::vector<const char*>& feedback) {
    for (const GLuint stage : {vertexShader, geometryShader, fragmentShader})
        if (stage != 0) glAttachShader(program, stage);
    // The captured outputs take effect at the next link, so they must be named before
    // glLinkProgram.
    if (!feedback.empty())
        glTransformFeedbackVaryings(program, static_cast<GLsizei>(feedback.size()), feedback.data(),
                                    GL_INTERLEAVED_ATTRIBS);
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status != GL_FALSE) return true;
    failureMessage = infoLog(program, glGetProgramiv, glGetProgramInfoLog);
    return false;
}

std::unique_ptr<ShaderProgram> makeShaderPair(const std::string& name) {
    auto program =
        std::make_unique<ShaderProgram>(DataFolder::shaders() + name + ".vert", DataFolder::shaders() + name + ".frag");
    if (!program->built()) fatalError(program->failure());
    return program;
}

std::unique_ptr<ShaderProgram> makeBasicShader() { return makeShaderPair("basic"); }

std::unique_ptr<ShaderProgram> makeTerrainShader() { return makeShaderPair("terrain"); }

std::unique_ptr<ShaderProgram> makeWaterShader() { return makeShaderPair("newWater"); }
