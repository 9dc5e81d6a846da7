// How a timeline finds its parts: by name, by layer and by place.
#include <algorithm>
#include <unordered_map>

#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "flash/Elements/MyClipNode.h"
#include "flash/Elements/Shape.h"
#include "flash/FlashItem.h"
#include "flash/FlashMethod.h"
#include "flash/Lookup.h"
#include "flash/TextItem.h"
#include "flash/Timeline/Layer.h"

namespace flash {

using engine::Node;
using engine::Point;
using engine::Ref;

// What earlier look-ups found, by name. The single results hold references of their own, while the
// lists hold plain pointers and depend on listed.
struct MySpriteBatchNode::FindCaches {
    template <class Value>
    using ByName = std::unordered_map<std::string, Value>;

    ByName<Ref<SymbolItem>> symbols;
    ByName<Ref<TextItem>> texts;
    ByName<std::vector<SymbolItem*>> symbolLists;
    ByName<std::vector<TextItem*>> textLists;
    std::vector<Ref<Node>> listed;  // keeps the entries of the lists alive

    template <class T>
    const std::vector<T*>& list(ByName<std::vector<T*>>& lists, Node& owner, const std::string& name,
                                bool deep);
};

namespace {

template <class T>
std::vector<T*> allNamed(Node& node, const std::string& name, bool deep) {
    std::vector<T*> found = deep ? nodesOf<T>(node) : childrenOf<T>(node);
    // An empty name matches nothing; without the test it would collect the nodes that were never
    // given a name.
    std::erase_if(found, [&name](const T* match) { return name.empty() || match->getName() != name; });
    return found;
}

template <class T>
T* firstNamed(Node& node, const std::string& name, bool deep) {
    const std::vector<T*> found = allNamed<T>(node, name, deep);
    return found.empty() ? nullptr : found.front();
}

Layer* searchLayer(const MySpriteBatchNode& timeline, const std::string& name, bool deep) {
    // Own layers come first, then each child timeline with what is below it, so a layer deep in
    // the first child beats one at the top of the second.
    if (Layer* layer = timeline.getLayer(name); layer || !deep) return layer;
    for (const MySpriteBatchNode* child : childrenOf<MySpriteBatchNode>(timeline)) {
        if (Layer* layer = searchLayer(*child, name, true)) return layer;
    }
    return nullptr;
}

}  // namespace

template <class T>
const std::vector<T*>& MySpriteBatchNode::FindCaches::list(ByName<std::vector<T*>>& lists, Node& owner,
                                                           const std::string& name, bool deep) {
    // A name without a match keeps an empty list, so it is not searched for again.
    const auto [entry, isNew] = lists.try_emplace(name);
    if (isNew) {
        // A deep search starts with the owner itself, so the owner can be in its own list.
        entry->second = allNamed<T>(owner, name, deep);
        // A node that held itself would never be freed.
        std::ranges::copy_if(entry->second, std::back_inserter(listed),
                             [&](Node* node) { return node != &owner; });
    }
    return entry->second;
}

MySpriteBatchNode::FindCaches& MySpriteBatchNode::caches() {
    if (!caches_) caches_ = std::make_shared<FindCaches>();
    return *caches_;
}

void MySpriteBatchNode::reportMiss(const std::string& name) {
    const FlashItem* document = getFlashItem();
    reportLookupMiss({document ? document->getName() : std::string(), getName(), name});
}

SymbolItem* MySpriteBatchNode::findSymbolItem(const std::string& name, bool deep) {
    // The miss is reported here and not in searchSymbolItem, which is also called for the symbols
    // below; otherwise each of them could report one on the way down.
    return reported(searchSymbolItem(name, deep), name);
}

SymbolItem* MySpriteBatchNode::searchSymbolItem(const std::string& name, bool deep) {
    Ref<SymbolItem>& cached = caches().symbols[name];
    // A null entry is searched again on the next call, unlike the text and list look-ups, which
    // also remember a miss.
    if (!cached && !name.empty()) cached = searchChildren(*this, name, deep);
    return cached.get();
}

/// Unlike the other searches, this one enters neither tables nor documents that were added as children. A
/// symbol below is asked itself, so that it remembers the answer for its own look-ups as well.
SymbolItem* MySpriteBatchNode::searchChildren(const Node& node, const std::string& name, bool deep) {
    for (Node* child : node.getChildren()) {
        auto* symbol = dynamic_cast<SymbolItem*>(child);
        // The name is tested before the contents, so a symbol wins over a namesake inside it.
        if (symbol && symbol->getName() == name) return symbol;
        // A clip node is entered even without deep, because Layer::place hangs the elements of
        // masked layers below it though they belong to this timeline. Symbols are entered only
        // with deep, and other nodes not at all.
        SymbolItem* found = nullptr;
        if (symbol && deep)
            found = symbol->searchSymbolItem(name, true);
        else if (!symbol && dynamic_cast<MyClipNode*>(child))
            found = searchChildren(*child, name, deep);
        if (found) return found;
    }
    return nullptr;
}

TextItem* MySpriteBatchNode::findTextItem(const std::string& name, bool deep) {
    const auto [entry, isNew] = caches().texts.try_emplace(name);
    if (isNew) entry->second = firstNamed<TextItem>(*this, name, deep);
    return reported(entry->second.get(), name);
}

std::vector<SymbolItem*> MySpriteBatchNode::findSymbolItems(const std::string& name, bool deep) {
    return reported(caches().list(caches().symbolLists, *this, name, deep), name);
}

std::vector<TextItem*> MySpriteBatchNode::findTextItems(const std::string& name, bool deep) {
    return reported(caches().list(caches().textLists, *this, name, deep), name);
}

MySpriteBatchNode* MySpriteBatchNode::findMySpriteBatchNode(const std::string& name, bool deep) {
    return reported(firstNamed<MySpriteBatchNode>(*this, name, deep), name);
}

Layer* MySpriteBatchNode::findLayer(const std::string& name, bool deep) {
    return reported(searchLayer(*this, name, deep), name);
}

std::vector<MySpriteBatchNode*> MySpriteBatchNode::getChildBySimilarName(const std::string& prefix) const {
    std::vector<MySpriteBatchNode*> found = childrenOf<MySpriteBatchNode>(*this);
    std::erase_if(
        found, [&prefix](const MySpriteBatchNode* child) { return !child->getName().starts_with(prefix); });
    return found;
}

Layer* MySpriteBatchNode::getLayer(int index) const {
    // The index is checked while still signed, so a negative one gives null instead of turning
    // into a huge std::size_t.
    return index >= 0 && index < std::ssize(layers_) ? layers_[static_cast<std::size_t>(index)].get()
                                                     : nullptr;
}

Layer* MySpriteBatchNode::getLayer(const std::string& name) const {
    const auto found = std::ranges::find(layers_, name, &Layer::getName);
    return found == layers_.end() ? nullptr : found->get();
}

// Goes layer by layer, so when two key frames share a label the one in the earlier layer wins,
// even if it starts later.
Frame* MySpriteBatchNode::getFrame(const std::string& label) const {
    for (const auto& layer : layers_) {
        const auto found = std::ranges::find(layer->getKeyFrames(), label, &Frame::getLabel);
        if (found != layer->getKeyFrames().end()) return found->get();
    }
    return nullptr;
}

std::vector<Node*> MySpriteBatchNode::getItemInFrame(int frame) const {
    std::vector<Node*> found;
    for (const auto& layer : layers_) {
        for (const auto& keyFrame : layer->getKeyFrames()) {
            // A key frame over frames 3 to 7 counts for 3 alone; asking for 5 leaves it out
            // although its range covers that frame.
            if (keyFrame->getStart() == frame)
                std::ranges::copy(keyFrame->getElements(), std::back_inserter(found));
        }
    }
    return found;
}

std::vector<Node*> MySpriteBatchNode::getLayerNode(int zOrder, bool above) const {
    std::vector<Node*> found;
    for (Node* child : getChildren()) {
        if (above ? child->getZOrder() > zOrder : child->getZOrder() < zOrder) found.push_back(child);
    }
    return found;
}

bool MySpriteBatchNode::isMask() const {
    // A mask layer on its own has nothing to cut, so a second layer is required.
    return layers_.size() > 1 && std::ranges::count(layers_, Layer::Type::Mask, &Layer::getType) > 0;
}

std::vector<Node*> MySpriteBatchNode::getAllNode() {
    std::vector<Node*> found = nodesOf<Node>(*this);
    // nodesOf puts the starting node first, so the list is not empty here and dropping its head
    // leaves the descendants.
    found.erase(found.begin());
    return found;
}

void MySpriteBatchNode::logSymbolNames() {
    const std::vector<Node*> nodes = getAllNode();
    const auto logNames = [&nodes]<class T>(const char* kind) {
        // The logged number is the place in getAllNode, which both kinds share.
        for (int i = 0; i < std::ssize(nodes); ++i) {
            const auto* named = dynamic_cast<const T*>(nodes[static_cast<std::size_t>(i)]);
            if (named && !named->getName().empty())
                engine::logInfo("%d %s name = %s", i, kind, named->getName().c_str());
        }
    };
    logNames.operator()<MySpriteBatchNode>("symbol");
    logNames.operator()<TextItem>("textitem");
}

void MySpriteBatchNode::logFrameNames() const {
    for (const auto& layer : layers_) {
        for (const auto& keyFrame : layer->getKeyFrames()) {
            if (!keyFrame->getLabel().empty()) engine::logInfo("%s", keyFrame->getLabel().c_str());
        }
    }
}

bool MySpriteBatchNode::isTouch(Point point, bool checkVisible) {
    if (!enabled_ || (checkVisible && !FlashMethod::isTrueVisible(this))) return false;
    // A hit shape replaces the children: when it is set, touching a child outside it does not
    // count.
    if (hitShape_) return hitShape_->isTouch(hitShape_->toLocal(point));
    return std::ranges::any_of(getChildren(),
                               [&](Node* child) { return isTouch(child, point, checkVisible); });
}

bool MySpriteBatchNode::isTouch(Node* node, Point point, bool checkVisible) {
    if (!node || (checkVisible && !node->isVisible())) return false;
    if (auto* timeline = dynamic_cast<MySpriteBatchNode*>(node))
        return timeline->isTouch(point, checkVisible);
    // The bounding box is in the parent's space, so the point is converted for the parent, not for
    // the node.
    if (dynamic_cast<engine::Sprite*>(node))
        return node->boundingBox().contains(node->getParent() ? node->getParent()->toLocal(point) : point);
    if (const auto* shape = dynamic_cast<Shape*>(node)) return shape->isTouch(shape->toLocal(point));

    const auto* clip = dynamic_cast<MyClipNode*>(node);
    // The stencil limits the touch as it limits the drawing, and must be visible even when
    // checkVisible is false. A clip node without a stencil takes no touch.
    if (clip && !isTouch(clip->getStencil(), point, true)) return false;
    // Only the last child is asked, the one drawn on top, and it is sure to be last only once the
    // children are sorted.
    node->sortAllChildren();
    return !node->getChildren().empty() && isTouch(node->getChildren().back(), point, checkVisible);
}

}  // namespace flash
