/*
 * Walks the engine's node tree for what a player could see, and answers questions about it by
 * name, text or position. One depth-first walk builds a list in which a node comes after its own
 * descendants; the path, text and hand queries filter or read such a list. Nothing is kept between
 * calls, and the pointers belong to the tree, so a result holds only until the tree changes.
 */
#include "Tests/Support/Game/OnScreen.h"

#include <algorithm>

#include "Engine/App/Director.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/SymbolItem.h"
#include "flash/TextItem.h"

namespace support {

using engine::Node;

namespace {

// Looks at the node's own state, not its ancestors'; collect covers those by never descending into
// a hidden node. Opacity 0 hides a MySpriteBatchNode, but no other kind of node.
bool isSeen(const Node& node) {
    const bool fadedOut = node.getOpacity() == 0 && dynamic_cast<const flash::MySpriteBatchNode*>(&node);
    return node.isVisible() && !fadedOut;
}

void collect(Node* node, std::vector<Node*>& found) {
    if (!node || !isSeen(*node)) return;
    // The reverse walk below starts at the front only if the children are in drawing order.
    node->sortAllChildren();
    const auto* menu = dynamic_cast<HideCoverLayer*>(node);
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!menu || !menu->isCovered(*child)) collect(*child, found);
    }
    // Added after its children: a parent P with A behind B gives B, A, P.
    found.push_back(node);
}

bool isNamed(const Node* node, const std::string& name) {
    if (const auto* symbol = dynamic_cast<const flash::MySpriteBatchNode*>(node))
        return symbol->getName() == name;
    const auto* field = dynamic_cast<const flash::TextItem*>(node);
    return field && field->getName() == name;
}

// Matches the last name against the node itself and the rest against each ancestor in turn. For
// "a/b/c" a nearer b without an a above it does not end the search; a b further up may still
// match.
bool isAt(const Node* node, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return isNamed(node, path);
    if (!isNamed(node, path.substr(slash + 1))) return false;
    for (const Node* above = node->getParent(); above; above = above->getParent()) {
        if (isAt(above, path.substr(0, slash))) return true;
    }
    return false;
}

std::vector<std::string> textsOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> texts;
    for (const Node* node : nodes) {
        // Otherwise the same text would be listed twice, once for the field and once for its
        // label.
        if (dynamic_cast<const flash::TextItem*>(node->getParent())) continue;  // the field's own label
        if (const auto* field = dynamic_cast<const flash::TextItem*>(node))
            texts.push_back(field->getString());
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts.push_back(label->getString());
        if (const auto* label = dynamic_cast<const engine::BitmapLabel*>(node))
            texts.push_back(label->getString());
        if (const auto* label = dynamic_cast<const StripLabel*>(node)) texts.push_back(label->getString());
    }
    return texts;
}

// The nearest FlashItem, starting with the node itself, or null if there is none.
const flash::FlashItem* documentOf(const Node* node) {
    while (node && !dynamic_cast<const flash::FlashItem*>(node))
        node = node->getParent();
    return dynamic_cast<const flash::FlashItem*>(node);
}

bool isWithin(const Node* node, const Node& part) {
    for (; node; node = node->getParent()) {
        if (node == &part) return true;
    }
    return false;
}

}  // namespace

std::vector<Node*> nodesOnScreen() {
    std::vector<Node*> found;
    collect(engine::Director::shared().overlay(), found);
    collect(engine::Director::shared().runningScene(), found);
    return found;
}

std::vector<Node*> partsOnScreen(const std::string& path) {
    std::vector<Node*> found = nodesOnScreen();
    std::erase_if(found, [&](const Node* node) { return !isAt(node, path); });
    return found;
}

std::vector<std::string> textsIn(Node& node) {
    std::vector<Node*> found;
    collect(&node, found);
    return textsOf(found);
}

std::vector<std::string> textsOnScreen() {
    return textsOf(nodesOnScreen());
}

engine::Point middleOf(Node& part) {
    return CommonFunc::getWorldPosition(&part);
}

bool handPointsAt(const std::string& name) {
    constexpr float kAtTheEdge = 6;
    const std::vector<Node*> tips = partsOnScreen("fingertip");
    // With no hand, or with several, there is no single place pointed at.
    if (tips.size() != 1) return false;
    const Node& sway = *tips.front()->getParent();  // moves the fingertip to the left and back
    // Takes out the sway, so the answer is the same in any frame: a middle at x 97 under a parent
    // at -3 gives 100.
    const engine::Point tip = middleOf(*tips.front()) - engine::Point(sway.getPositionX(), 0);
    const auto isUnderTip = [&](const Node& part, float reach) {
        const engine::Rect area = parts::rectangleOf(part);
        // Widens the part to the left only: one from x 50 to 90 with a reach of 6 covers 44 to 90.
        return engine::Rect(area.minX() - reach, area.minY(), area.size.width + reach, area.size.height)
            .contains(tip);
    };
    const std::vector<Node*> everything = nodesOnScreen();
    return std::ranges::any_of(partsOnScreen(name), [&](const Node* target) {
        const auto isNeighbourUnderTip = [&](const Node* node) {
            const auto* button = dynamic_cast<const flash::SymbolItem*>(node);
            return button && button->isButton() && !isWithin(button, *target) &&
                   documentOf(button) == documentOf(target) && isUnderTip(*button, 0);
        };
        // Neighbours get no extra reach. A tip 3 units left of the target counts for the target,
        // unless it lies on another button there.
        return isUnderTip(*target, kAtTheEdge) && std::ranges::none_of(everything, isNeighbourUnderTip);
    });
}

}  // namespace support
