#pragma once

#include <string>

#include "Engine/Base/Geometry.h"

class NumberLabel;

namespace engine {
class Node;
}

namespace flash {
class MySpriteBatchNode;
}

/// Fills the named parts of a document or a symbol. A part that is missing is skipped, as is a null `owner`.
namespace parts {

void setText(flash::MySpriteBatchNode* owner, const std::string& field, const std::string& text);
void setShown(flash::MySpriteBatchNode* owner, const std::string& symbol, bool shown);
void showFrame(flash::MySpriteBatchNode* owner, const std::string& symbol, int frame);
void play(flash::MySpriteBatchNode* owner, const std::string& symbol);

/// Puts the node into the symbol, in place of what was put there before. Null only empties it.
void put(flash::MySpriteBatchNode* owner, const std::string& symbol, engine::Node* content);
/// The same for a word picture, such as "title/sale.png".
void putWords(flash::MySpriteBatchNode* owner, const std::string& symbol, const std::string& picture);

/// A label from a strip of the ten digits in the folder "image".
NumberLabel* digits(const std::string& text, const std::string& strip);
/// In world space, for a part that is centred on its origin.
engine::Rect rectangleOf(const engine::Node& part);

}  // namespace parts
