#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <string>

namespace engine {

/// A compiled and linked GL program. Sources that do not compile are logged and give an invalid program.
class GlProgram {
public:
    enum Attribute : GLuint { kPosition, kColor, kTexCoord, kColorOffset };
    using Matrix = std::array<float, 16>;

    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool isValid() const { return valid_; }

    /// Makes this the current program, with the given "u_projection".
    void use(const Matrix& projection);
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    void attach(GLenum stage, const std::string& source) const;

    GLuint id_;
    bool valid_ = false;
    Matrix projection_{};
};

}  // namespace engine
