#pragma once

#include <string>

namespace support {

/// Readies the process for a JVM that checks every JNI call, and gives the option that asks for it.
std::string prepareJniChecks();

}  // namespace support
