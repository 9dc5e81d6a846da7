#pragma once

#include <string>

#include "ZQLib/CommonFunc.h"

/// Joins the pieces of a path or an address, with exactly one "/" between them.
template <class... Pieces>
std::string joinPath(std::string path, const Pieces&... pieces) {
    (CommonFunc::fileNameCat(path, pieces), ...);
    return path;
}
