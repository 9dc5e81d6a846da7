#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Base/Color.h"
#include "Engine/Base/Object.h"

namespace engine {

/// Colours fragments as `multiplier * vertex colour * texel + offset * texel alpha`, from two named uniforms.
///
/// The renderer writes the values that they have at each draw into the vertices, so draws with different
/// values, and draws without a program, all share one draw call.
class ShaderProgram : public Object {
public:
    static ShaderProgram* createColorTransform(std::string multiplierUniform, std::string offsetUniform);

    void setUniform(std::string_view name, ColorFloat value);
    ColorFloat multiplier() const { return multiplier_; }
    ColorFloat offset() const { return offset_; }

private:
    std::string multiplierUniform_;
    std::string offsetUniform_;
    ColorFloat multiplier_{1, 1, 1, 1};
    ColorFloat offset_{0, 0, 0, 0};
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
