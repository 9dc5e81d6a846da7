/*
 * Builds a program from two sources, then makes it current on request. Failures are logged rather
 * than thrown, and a shader that does not compile shows in isValid() through the failed link.
 */
#include "Engine/Backend/GlProgram.h"

#include "Engine/Base/Log.h"

namespace engine {
namespace {

// Serves shaders and programs, whose GL functions have the same signature. The reported length
// leaves out the closing zero.
std::string infoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    constexpr GLsizei kLongestLog = 2048;
    std::string text(kLongestLog, '\0');
    GLsizei length = 0;
    read(object, kLongestLog, &length, text.data());
    text.resize(length);
    return text;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : id_(glCreateProgram()) {
    attach(GL_VERTEX_SHADER, vertexSource);
    attach(GL_FRAGMENT_SHADER, fragmentSource);
    // Places take effect only at linking. Being equal in all programs, they let one vertex layout
    // serve each of them.
    glBindAttribLocation(id_, kPosition, "a_position");
    glBindAttribLocation(id_, kColor, "a_color");
    glBindAttribLocation(id_, kTexCoord, "a_texCoord");
    glBindAttribLocation(id_, kColorOffset, "a_colorOffset");
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    valid_ = linked == GL_TRUE;
    if (!valid_) logError("Cannot link a shader program: %s", infoLog(id_, glGetProgramInfoLog).c_str());
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::use(const Matrix& projection) {
    glUseProgram(id_);
    // Uniforms belong to their program, so each remembers its own matrix. Both start as zeros.
    if (projection == projection_) return;
    projection_ = projection;
    glUniformMatrix4fv(uniform("u_projection"), 1, GL_FALSE, projection.data());
}

void GlProgram::attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE)
        logError("Cannot compile a shader: %s", infoLog(shader, glGetShaderInfoLog).c_str());
    glAttachShader(id_, shader);
    // GL keeps an attached shader until its program is deleted.
    glDeleteShader(shader);
}

}  // namespace engine
