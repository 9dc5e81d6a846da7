#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// A byte that is no part of a valid sequence becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

}  // namespace engine::utf8
