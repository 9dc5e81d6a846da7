#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Object.h"

namespace engine {

/// A way of colouring fragments other than the standard `vertex colour * texel`, with its vec4 uniforms.
///
/// Each draw uses the values that the uniforms have when it is handed to the renderer.
class ShaderProgram : public Object {
public:
    struct Uniform {
        std::string name;
        ColorFloat value;

        bool operator==(const Uniform&) const = default;
    };

    /// From GLSL ES, compiled when first drawn. It is given the attributes "a_position", "a_color" and
    /// "a_texCoord", the matrix "u_projection" and the texture on unit 0. Changing a uniform costs a draw
    /// call.
    static ShaderProgram* create(std::string vertexSource, std::string fragmentSource);

    /// Computes `multiplier * vertex colour * texel + offset * texel alpha` from the two named uniforms.
    ///
    /// The renderer writes their values into the vertices, so draws with different values, and draws with the
    /// standard program, all share one draw call.
    static ShaderProgram* createColorTransform(std::string multiplierUniform, std::string offsetUniform);

    void setUniform(std::string_view name, ColorFloat value);
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

    /// The first uniform of such a program is its multiplier and the second its offset.
    bool isColorTransform() const { return colorTransform_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<Uniform> uniforms_;
    bool colorTransform_ = false;
};

/// Shader programs by key, each held with one reference.
class ShaderCache {
public:
    static ShaderCache& shared();

    ShaderProgram* find(const std::string& key) const;
    void add(const std::string& key, ShaderProgram* program) { programs_[key] = program; }

private:
    std::unordered_map<std::string, Ref<ShaderProgram>> programs_;
};

}  // namespace engine
