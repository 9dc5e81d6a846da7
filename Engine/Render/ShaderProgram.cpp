#include "Engine/Render/ShaderProgram.h"

namespace engine {

ShaderProgram* ShaderProgram::create(std::string vertexSource, std::string fragmentSource) {
    auto* program = make<ShaderProgram>();
    program->vertexSource_ = std::move(vertexSource);
    program->fragmentSource_ = std::move(fragmentSource);
    return program;
}

ShaderProgram* ShaderProgram::createColorTransform(std::string multiplierUniform, std::string offsetUniform) {
    auto* program = make<ShaderProgram>();
    program->colorTransform_ = true;
    program->uniforms_ = {{std::move(multiplierUniform), {1, 1, 1, 1}},
                          {std::move(offsetUniform), {0, 0, 0, 0}}};
    return program;
}

void ShaderProgram::setUniform(std::string_view name, ColorFloat value) {
    for (Uniform& uniform : uniforms_) {
        if (uniform.name == name) {
            uniform.value = value;
            return;
        }
    }
    uniforms_.push_back({std::string(name), value});
}

ShaderCache& ShaderCache::shared() {
    static auto* const cache = new ShaderCache;  // outlives every node
    return *cache;
}

ShaderProgram* ShaderCache::find(const std::string& key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

}  // namespace engine
