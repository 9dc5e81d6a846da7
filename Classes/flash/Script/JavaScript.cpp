/*
 * Reads a frame script's syntax tree from the document and interprets it directly on the tree.
 * `readChildren` builds the nodes recursively, `runCommand` picks the top-level expressions, and
 * `run` descends from there to the calls, which `call` turns into methods of the target timeline.
 * The name of a listener function is resolved only at that moment, by a search from the root.
 */
#include "flash/Script/JavaScript.h"

#include <algorithm>
#include <deque>

#include "flash/Format/DocumentReader.h"
#include "flash/MySpriteBatchNode.h"
#include "flash/Timeline/Frame.h"

namespace flash {

namespace {

constexpr int kMaxDepth = 128;
// A type and a child count, both shorts: what a node without a value or children takes up.
constexpr int kSmallestNodeRecord = 4;

/// Scripts count frames from 1.
int frameArgument(const JSNode* node) {
    constexpr float kLimit = INT16_MAX;
    // Script frame 1 becomes 0, and a missing number becomes -1. Clamping comes before the cast
    // because converting a float that does not fit an int is undefined.
    return static_cast<int>(std::clamp(JSNode::getNumberValue(node) - 1, -kLimit, kLimit));
}

}  // namespace

void JSNode::readChildren(DocumentReader& reader, int depth) {
    const int count = reader.checkCount(reader.readShort(), kSmallestNodeRecord);
    // A node 128 levels down is accepted as long as it has no children, which bounds the recursion
    // here and in the functions that walk the tree.
    if (count > 0 && depth >= kMaxDepth) reader.reject("a frame script is nested too deeply");

    for (int i = 0; i < count && !reader.failed(); ++i) {
        JSNode& node = *children_.emplace_back(std::make_unique<JSNode>());
        node.parent_ = this;
        node.type_ = static_cast<Type>(reader.readShort());
        switch (node.type_) {
            case Type::Number: node.number_ = reader.readReal(); break;
            case Type::Name:
            case Type::String:
            case Type::Function:
            case Type::OtherText: node.text_ = reader.readUTF(); break;
            default: break;
        }
        // Also read for types that the switch does not know, as every record ends with its
        // children and the next one starts after them.
        node.readChildren(reader, depth + 1);
    }
}

const JSNode* JSNode::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void JSNode::run(const JSNode* node, ScriptFunctoin& target) {
    if (!node) return;
    switch (node->type_) {
        case Type::Call: node->call(target); break;
        case Type::Function:
        case Type::Block:
        case Type::Statement:
        case Type::Expression:
            for (const auto& child : node->children_)
                run(child.get(), target);
            break;
        default: break;
    }
}

void JSNode::run(const Frame& frame) const {
    if (auto* target = dynamic_cast<ScriptFunctoin*>(&frame.getOwner())) run(this, *target);
}

void JSNode::call(ScriptFunctoin& target) const {
    if (children_.empty()) return;
    // The first child names the callee and the arguments follow from index 1; a name not listed
    // here does nothing.
    const std::string& callee = children_.front()->text_;
    if (callee == "stop") {
        target.stop();
    } else if (callee == "play") {
        target.play();
    } else if (callee == "gotoAndPlay") {
        target.gotoAndPlay(frameArgument(child(1)));
    } else if (callee == "gotoAndStop") {
        target.gotoAndStop(frameArgument(child(1)));
    } else if (callee == "addEventListener") {
        target.addEventListener(getStringValue(child(1)),
                                searchFunctionNode(getRoot(this), getNameValue(child(2))));
    }
}

std::string JSNode::firstText(const JSNode* node, Type type) {
    if (!node) return {};
    if (node->type_ == type) return node->text_;
    for (const auto& child : node->children_) {
        // An empty match counts as none, so the search moves on to the next sibling's subtree.
        if (std::string text = firstText(child.get(), type); !text.empty()) return text;
    }
    return {};
}

std::string JSNode::getStringValue(const JSNode* node) {
    return firstText(node, Type::String);
}

std::string JSNode::getNameValue(const JSNode* node) {
    return firstText(node, Type::Name);
}

float JSNode::getNumberValue(const JSNode* node) {
    while (node && node->type_ != Type::Number)
        node = node->child(0);
    return node ? node->number_ : 0;
}

std::string JSNode::getFunctionName(const JSNode* node) {
    return node && node->type_ == Type::Function ? node->text_ : std::string();
}

const JSNode* JSNode::getRoot(const JSNode* node) {
    while (node && node->parent_)
        node = node->parent_;
    return node;
}

const JSNode* JSNode::searchFunctionNode(const JSNode* root, const std::string& name) {
    if (!root) return nullptr;
    // Breadth first, so the definition nearest the root wins, and the earliest among those at the
    // same depth. The root itself is not tested.
    for (std::deque<const JSNode*> queue{root}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children_) {
            if (child->type_ == Type::Function && child->text_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

JavaScript::JavaScript(DocumentReader& reader) {
    root_.readChildren(reader, 0);
}

void JavaScript::runCommand(const Frame& frame) const {
    for (const auto& statement : root_.children()) {
        // Top-level functions must be skipped here, since `run` on a function carries out its body
        // at once.
        if (statement->type() == JSNode::Type::Expression) statement->run(frame);
    }
}

const JSNode* JavaScript::getNode(const JSNode* node, const std::string& name) {
    while (node && node->text() != name)
        node = node->child(0);
    return node;
}

}  // namespace flash
