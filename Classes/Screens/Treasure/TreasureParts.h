#pragma once

#include <string>

namespace engine {
class Node;
}

namespace flash {
class MySpriteBatchNode;
}

/// What the treasure pop-ups show of a collectible part.
namespace treasure {

inline constexpr int kStarsPerPart = 3;

/// Of the folder "image/treasure", by a name without its ending.
engine::Node* picture(const std::string& name);
/// Null for a part that the table does not have.
engine::Node* partPicture(int partID);

/// The marks are named "st_01" to "st_18".
std::string markName(int number);
/// Lights the first `stars` of the `count` marks that begin with number `first`.
void showStars(flash::MySpriteBatchNode* page, int first, int count, int stars);

}  // namespace treasure
