/*
 * Turns a vertex and a fragment body into one linked GL program. Each body gets its dialect's
 * header and is compiled, then both are linked; the first step to fail ends the build with the
 * driver's log, after deleting the GL objects made so far. The resulting object is the sole owner
 * of the program and deletes it in its destructor, so the GL context must still be current then.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <utility>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminator and is 0 without a log; the loop below strips that
    // terminator and trailing newlines.
    std::string log(size_t(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

Result<GLuint> compile(GLenum stage, const std::string& source, std::string_view name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object, so it is read before the delete.
        std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        return Result<GLuint>::failure("shader " + std::string(name) +
                                       (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                       " does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// Leaves 0 behind, so the moved-from object deletes nothing.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : program_(std::exchange(other.program_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(other.program_, 0);
    }
    return *this;
}

std::string ShaderProgram::withHeader(std::string_view body, ShaderDialect dialect) {
    // The version line must come first in GLSL, so a body cannot bring its own. ES fragment
    // shaders have no default float precision, hence the extra lines.
    std::string source = dialect == ShaderDialect::Es300
                             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
    source += body;
    return source;
}

Result<ShaderProgram> ShaderProgram::build(std::string_view name, std::string_view vertexBody,
                                           std::string_view fragmentBody, ShaderDialect dialect) {
    auto vs = compile(GL_VERTEX_SHADER, withHeader(vertexBody, dialect), name);
    if (!vs) return Result<ShaderProgram>::failure(vs.error());
    auto fs = compile(GL_FRAGMENT_SHADER, withHeader(fragmentBody, dialect), name);
    if (!fs) {
        glDeleteShader(*vs);
        return Result<ShaderProgram>::failure(fs.error());
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, *vs);
    glAttachShader(program, *fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(program, true);
        glDeleteProgram(program);
        return Result<ShaderProgram>::failure("shader " + std::string(name) + " does not link: " + log);
    }
    ShaderProgram result;
    result.program_ = program;
    return result;
}

// -1 also comes back for a uniform the linker dropped as unused; glUniform calls ignore that
// location.
int ShaderProgram::uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

}  // namespace engine
