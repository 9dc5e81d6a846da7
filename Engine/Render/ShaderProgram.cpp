/*
 * Builds colour programs from two uniform names and keeps programs by key in one shared cache.
 * Setting a uniform only stores a value in the program.
 */
#include "Engine/Render/ShaderProgram.h"

#include "Engine/Base/Log.h"

namespace engine {

ShaderProgram* ShaderProgram::createColorTransform(std::string multiplierUniform, std::string offsetUniform) {
    auto* program = make<ShaderProgram>();
    program->multiplierUniform_ = std::move(multiplierUniform);
    program->offsetUniform_ = std::move(offsetUniform);
    return program;
}

void ShaderProgram::setUniform(std::string_view name, ColorFloat value) {
    if (name == multiplierUniform_)
        multiplier_ = value;
    else if (ENGINE_ASSERT(name == offsetUniform_, "the program has no such uniform"))
        offset_ = value;
}

ShaderCache& ShaderCache::shared() {
    static auto* const cache = new ShaderCache;  // outlives every node
    return *cache;
}

// A missing key gives null and, unlike `programs_[key]`, leaves no empty entry behind.
ShaderProgram* ShaderCache::find(const std::string& key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

}  // namespace engine
