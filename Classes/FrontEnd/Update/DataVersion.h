#pragma once

#include <string>

/// "a.b.c" as a x 10000 + b x 100 + c. The first number has one or two digits and the second has one; any
/// other text gives 0.
int convertVersionStrToInt(const std::string& text);
std::string convertIntToVersionStr(int version);
