#pragma once

#include <string>

namespace engine {

/// The text as one value of an address or a form: every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(const std::string& text);

}  // namespace engine
