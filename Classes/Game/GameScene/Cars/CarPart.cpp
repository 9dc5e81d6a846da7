/*
 * Turns a part's type and id into the folder and file of its document.
 */
#include "Game/GameScene/Cars/CarPart.h"

namespace carPart {

bool isType(int type) {
    return type == Tire || type == Body || type == Head || type == Special;
}

std::string folder(int type) {
    return type == Special ? "special" : "car";
}

// Types count from 0 and files from 1: head 5 is car03_5.fl, while special 5 is special_5.fl.
std::string file(int type, int id) {
    const std::string prefix = type == Special ? "special" : "car0" + std::to_string(type + 1);
    return prefix + "_" + std::to_string(id) + ".fl";
}

}  // namespace carPart
