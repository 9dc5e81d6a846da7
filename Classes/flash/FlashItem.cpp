// A document's life on the scene, its parts and its tables.
#include "flash/FlashItem.h"

#include <algorithm>
#include <deque>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "flash/Elements/BmpItem.h"
#include "flash/FlashManager.h"
#include "flash/FlashMethod.h"
#include "flash/Format/ComboImage.h"
#include "flash/MyTableView.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Symbols/MyParallax.h"
#include "flash/Symbols/ParallaxSymbol.h"
#include "flash/TextItem.h"
#include "flash/Timeline/Frame.h"

namespace flash {

using engine::Node;
using engine::Point;
using engine::Ref;

FlashItem::FlashItem() {
    setScheduler(Ref<engine::Scheduler>::adopt(new engine::Scheduler));
}

// Only the folder, names, images and listener are taken over; presses, tables, cached paths and
// bodies start out empty in the copy. The images are shared by reference, so that no atlas is
// loaded again.
FlashItem::FlashItem(const FlashItem& other)
    : MySpriteBatchNode(other),
      Element(),
      TouchListener(),
      folder_(other.folder_),
      documentName_(other.documentName_),
      images_(other.images_),
      listener_(other.listener_) {
    setScheduler(Ref<engine::Scheduler>::adopt(new engine::Scheduler));
    Node::setPosition(other.getPosition());
    setContentSize(other.getContentSize());
    copyLayers(other);
    // The symbols must learn of their new document once the layers are copied, and the node list
    // comes last: it is built a single time, so a list made before `copyLayers` would stay without
    // the copied nodes.
    for (SymbolItem* symbol : nodesOf<SymbolItem>(*this))
        symbol->setFlashItem(this);
    buildAllNode();
}

FlashItem::~FlashItem() {
    engine::logInfo("解構 %s", getName().c_str());
}

FlashItem* FlashItem::copy() const {
    return engine::make<FlashItem>(*this);
}

void FlashItem::onEnter() {
    // A nested document is ticked by its parent's scheduler and a root document by the stage's.
    // The document's own scheduler doubles as the key under which the callback is registered and
    // later cancelled.
    engine::Scheduler* own = getScheduler();
    drivingScheduler_ = getParent() ? getParent()->getScheduler() : &engine::Stage::shared().scheduler();
    drivingScheduler_->everyFrame(own, [own](float dt) { own->tick(dt); });
    MySpriteBatchNode::onEnter();
    setUpParallax();
    if (listener_) setSymbolActionListener(listener_);
}

void FlashItem::onExit() {
    MySpriteBatchNode::onExit();
    setSymbolActionListener(nullptr);
    // Cancels on the scheduler that was remembered on entry, not on whatever the parent offers
    // now. The exchange leaves null behind, so a second exit cancels nothing.
    if (drivingScheduler_) std::exchange(drivingScheduler_, nullptr)->cancelEveryFrame(getScheduler());
    FlashManager::shareManager().clear(folder_, getName());
}

void FlashItem::stop() {
    MySpriteBatchNode::stop();
    // Only the main timeline is meant to stop, so the timers and actions of a document on the
    // scene are set going again.
    if (isRunning()) resumeTimersAndActions();
}

// Runs on each entry to the scene. A symbol that is already known just gets a fresh ratio, so
// entering again adds no duplicate. Without parallax symbols `parallax_` stays null, and `visit`
// skips the step.
void FlashItem::setUpParallax() {
    for (ParallaxSymbol* symbol : childrenOf<ParallaxSymbol>(*this)) {
        if (!parallax_) parallax_ = std::make_unique<MyParallax>();
        const Point ratio = symbol->fitRatio(*this);
        if (PointObject* known = parallax_->getChild(symbol))
            known->setRatio(ratio);
        else
            parallax_->addChild(getPosition(), symbol, ratio, symbol->getPosition());
    }
}

void FlashItem::visit(engine::Renderer& renderer) {
    // The layers are placed before anything is drawn, so that they match the document's position
    // in the same frame.
    if (parallax_) parallax_->doPosSet(*this);
    MySpriteBatchNode::visit(renderer);
}

void FlashItem::setPosition(Point position) {
    MySpriteBatchNode::setPosition(position);
    moveBodiesAlong();
}

void FlashItem::setRotation(float degrees) {
    MySpriteBatchNode::setRotation(degrees);
    moveBodiesAlong();
}

void FlashItem::setEnable(bool enabled, std::uint8_t level) {
    MySpriteBatchNode::setEnable(enabled, level);
    // The tables are switched through their containers, and a container may hold no table view at
    // the moment.
    for (const SymbolItem* container : tables_) {
        if (MyTableView* table = container->getTableView()) table->setEnable(enabled);
    }
}

void FlashItem::setMirrorX(bool mirrored) {
    // Stores the new state and leaves if it equals the old one, because negating the positions
    // twice would undo the mirroring. A child at x = 30 goes to -30 on the first true, stays there
    // on a second true, and returns to 30 on false.
    if (std::exchange(mirroredX_, mirrored) == mirrored) return;
    for (MySpriteBatchNode* child : childrenOf<MySpriteBatchNode>(*this)) {
        child->setPositionX(-child->getPositionX());
        child->setMirrorX(mirrored);
    }
}

void FlashItem::setMirrorY(bool mirrored) {
    if (std::exchange(mirroredY_, mirrored) == mirrored) return;
    for (MySpriteBatchNode* child : childrenOf<MySpriteBatchNode>(*this)) {
        child->setPositionY(-child->getPositionY());
        child->setMirrorY(mirrored);
    }
}

void FlashItem::analySize() {
    setContentSize(unitedSize(getChildren()));
}

void FlashItem::buildAllNode() {
    // The flag is set by the first call, and later calls do nothing. Nodes that join afterwards
    // have to come in through `listNode`.
    if (std::exchange(hasAllNodes_, true)) return;
    const auto append = [this](const auto& nodes) {
        // The list holds counted references, so the document leaves itself out; otherwise it would
        // keep itself alive.
        std::ranges::copy_if(nodes, std::back_inserter(allNodes_),
                             [this](Node* node) { return node != this; });
    };
    append(nodesOf<MySpriteBatchNode>(*this));
    append(nodesOf<TextItem>(*this));
    append(nodesOf<BmpItem>(*this));
}

std::vector<Node*> FlashItem::getAllNode() {
    buildAllNode();
    return {allNodes_.begin(), allNodes_.end()};
}

void FlashItem::listNode(Node* node) {
    // Before the list is built there is nothing to do, since `buildAllNode` will find the node in
    // the tree. A node already listed is not added twice.
    if (hasAllNodes_ && std::ranges::count(allNodes_, node, &Ref<Node>::get) == 0)
        allNodes_.emplace_back(node);
}

void FlashItem::unlistNode(const Node* node) {
    std::erase_if(allNodes_, [node](const Node* listed) { return listed == node; });
}

int FlashItem::test() {
    int count = 0;
    // Each node taken from the front puts its children at the back and counts as one. A root with
    // two children, one of which has a child of its own, gives 4.
    for (std::deque<Node*> queue{this}; !queue.empty(); queue.pop_front(), ++count)
        std::ranges::copy(queue.front()->getChildren(), std::back_inserter(queue));
    return count;
}

std::vector<SymbolItem*> FlashItem::searchPath(const std::string& path) const {
    // Splits at the first slash: "a/b" finds symbols "b" directly under a symbol "a", while
    // "a/b/c" looks for the name "b/c" under "a". An empty name matches nothing. Only listed nodes
    // are searched, so the result is empty until `buildAllNode` has run.
    const std::size_t slash = path.find('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<SymbolItem*> found;
    for (Node* node : allNodes_) {
        auto* symbol = dynamic_cast<SymbolItem*>(node);
        if (!symbol || name.empty() || symbol->getName() != name) continue;
        const auto* parent = dynamic_cast<SymbolItem*>(symbol->getParent());
        if (slash == std::string::npos || (parent && parent->getName() == path.substr(0, slash)))
            found.push_back(symbol);
    }
    return found;
}

const std::vector<Ref<SymbolItem>>& FlashItem::cachedSymbols(const std::string& path) {
    // The first request for a path fixes its answer, even an empty one; symbols added or renamed
    // later do not change it. The entry also keeps its symbols alive. The returned reference stays
    // valid as the map grows, since an `unordered_map` does not move its elements.
    const auto [entry, isNew] = symbolsByPath_.try_emplace(path);
    if (isNew) std::ranges::copy(searchPath(path), std::back_inserter(entry->second));
    return entry->second;
}

SymbolItem* FlashItem::findSymbol(const std::string& path) {
    const auto& symbols = cachedSymbols(path);
    return reported(symbols.empty() ? nullptr : symbols.front().get(), path);
}

std::vector<SymbolItem*> FlashItem::findSymbols(const std::string& path) {
    const auto& symbols = cachedSymbols(path);
    return reported(std::vector<SymbolItem*>(symbols.begin(), symbols.end()), path);
}

SymbolItem* FlashItem::findSymbolWidthVisible(const std::string& path) {
    for (SymbolItem* symbol : findSymbols(path)) {
        if (symbol->isVisible()) return symbol;
    }
    return nullptr;
}

bool FlashItem::isTouchSymbol(Point point, const std::string& name) {
    // Searches the list anew instead of using the cache, so symbols listed since an earlier lookup
    // count too.
    return std::ranges::any_of(searchPath(name),
                               [point](SymbolItem* symbol) { return symbol->isTouch(point); });
}

bool FlashItem::isTouchTextItem(Point point, const std::string& name) {
    return std::ranges::any_of(allNodes_, [&](Node* node) {
        const auto* text = dynamic_cast<TextItem*>(node);
        // Text fields are matched by their bare name; a slash has no special meaning here.
        return text && text->getName() == name && text->isTouch(point);
    });
}

void FlashItem::copySymbolItem(const std::string& name, int count, bool centre) {
    const auto& named = cachedSymbols(name);
    SymbolItem* original = named.empty() ? nullptr : named.front().get();
    // When the name finds nothing, the first child stands in, provided that it is a symbol.
    if (!original && !getChildren().empty())
        original = dynamic_cast<SymbolItem*>(getChildren().front().get());
    if (!original || !original->getParent()) return;

    std::vector<SymbolItem*> row;
    for (int i = 0; i < count; ++i) {
        SymbolItem* copy = row.emplace_back(original->copy());
        // A symbol that belongs to a key frame gets its copies in that same frame; otherwise they
        // join its parent at the same depth.
        if (Frame* keyFrame = original->getKeyFrame())
            keyFrame->addChild(copy);
        else
            original->getParent()->addChild(copy, original->getZOrder());
        listNode(copy);
    }
    if (!centre) return;

    // The original goes last and so gets the highest number. With two copies and a width of 100,
    // `middle` is 1 and the row lies at x = -100, 0 and 100, the original being at 100. All of
    // them end up at y = 0.
    row.push_back(original);
    const float width = original->getContentSize().width;
    const float middle = static_cast<float>(row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->setName(name + std::to_string(i));
        row[i]->setPosition(width * (static_cast<float>(i) - middle), 0);
    }
}

SymbolItem* FlashItem::getSymbolItemWithNoParent(const std::string& name) {
    SymbolItem* symbol = findSymbol(name);
    if (!symbol) return nullptr;
    // The whole subtree leaves the node list, not just the symbol. The path cache filled by
    // `findSymbol` still refers to it, which keeps it alive through the removal below.
    for (const Node* node : nodesOf<Node>(*symbol))
        unlistNode(node);
    if (Frame* keyFrame = symbol->getKeyFrame()) keyFrame->forget(symbol);
    symbol->removeFromParent(false);
    return symbol;
}

void FlashItem::setOnlySymbolShow(const std::string& name) {
    setVisible(true);
    const SymbolItem* symbol = findSymbol(name);
    if (!symbol) return;
    // Only direct children are compared, so the name has to belong to one of them; for a symbol
    // deeper down, all children would be hidden.
    for (Node* child : getChildren())
        child->setVisible(child == symbol);
}

MyTableView* FlashItem::initTable(const std::string& container, const std::string& cellTemplate, int count,
                                  CellUpdate* cellUpdate, engine::TableViewDelegate* delegate,
                                  engine::ScrollDirection direction, DragType dragType, int touchPriority) {
    SymbolItem* host = findSymbol(container);
    SymbolItem* cell = findSymbol(cellTemplate);
    if (!host || !cell) return nullptr;

    cell->setShow(false);
    // Setting up a table again on the same container must not list it twice.
    if (std::ranges::count(tables_, host, &Ref<SymbolItem>::get) == 0) tables_.emplace_back(host);
    host->initTable(cell, count, cellUpdate, delegate, direction, dragType, touchPriority);
    MyTableView* table = host->getTableView();
    // `setEnable` reaches only tables that exist when it is called, so a new one takes over the
    // document's present state here.
    if (table) table->setEnable(isEnabled());
    return table;
}

SymbolItem* FlashItem::getSymbolItemTable(const std::string& container) {
    // A named container is returned whether or not it holds a table; `getTable` then gives null.
    if (!container.empty()) return findSymbol(container);
    for (SymbolItem* host : tables_) {
        if (host->getTableView() && FlashMethod::isTrueVisible(host->getTableView())) return host;
    }
    return tables_.empty() ? nullptr : tables_.front().get();
}

MyTableView* FlashItem::getTable(const std::string& container) {
    const SymbolItem* host = getSymbolItemTable(container);
    return host ? host->getTableView() : nullptr;
}

void FlashItem::removeTable(const std::string& container) {
    // The press is dropped first, because it holds a reference to a node that may lie in the
    // table.
    setPressedNode(nullptr);
    // Walks a copy, since the loop erases from `tables_`; the copy's references also keep the host
    // alive until its table view is removed. Hosts are compared by their own name, not by a path.
    for (SymbolItem* host : std::vector(tables_)) {
        if (host->getName() != container) continue;
        std::erase_if(tables_, [host](const SymbolItem* listed) { return listed == host; });
        host->removeTableView();
    }
}

}  // namespace flash
