/*
 * Works through a queue of linked items over time. Each update starts a one-shot timer if items
 * wait and none is running; when it fires, items are built, unlinked from the loader and told that
 * they are done.
 */
#include "Toolkit/Loader/ItemLoader.h"

#include <algorithm>

#include "Engine/Base/Log.h"

namespace {
constexpr const char* kLoadTimer = "exeLoader";
constexpr float kShortestInterval = 0.001F;
}  // namespace

void CoexistItem::addCoexistItem(CoexistItem* other) {
    // Links are kept on both sides. The call back from the other item finds its link already
    // there, which ends the exchange.
    if (!other || std::ranges::count(linked_, other) > 0) return;
    linked_.push_back(other);
    other->addCoexistItem(this);
}

void CoexistItem::removeCoexistItem(CoexistItem* other) {
    // Erasing before the call back stops the recursion in the same way.
    if (std::erase(linked_, other) > 0) other->removeCoexistItem(this);
}

void CoexistItem::clearAllCoexistItems() {
    while (!linked_.empty())
        removeCoexistItem(linked_.front());
}

ItemLoader* ItemLoader::create(Node* parent) {
    auto* loader = engine::make<ItemLoader>();
    if (parent) parent->addChild(loader);
    return loader;
}

void ItemLoader::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ItemLoader::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ItemLoader::update(float /*dt*/) {
    if (getLoadItemCount() > 0 && !isScheduled(kLoadTimer))
        scheduleOnce(kLoadTimer, interval, [this](float) { exeLoader(); });
}

void ItemLoader::exeLoader() {
    // An interval under 0.001 builds the whole queue at once, from last to first; a longer one
    // builds just the item at the front.
    const int last = interval < kShortestInterval ? getLoadItemCount() - 1 : 0;
    // Building one item may destroy others, so the queue is read anew for each.
    for (int i = last; i >= 0; --i) {
        if (i < getLoadItemCount()) exeAssignItem(getLoadItemAtIndex(i));
    }
}

void ItemLoader::exeAssignItem(BaseLoadItem* item) {
    if (!item) {
        engine::logWarning("有問題！");
        return;
    }
    item->exeLoad();
    removeCoexistItem(item);
    item->endLoad();
}

BaseLoadItem* ItemLoader::getLoadItemAtIndex(int index) const {
    return index >= 0 && index < getLoadItemCount() ? dynamic_cast<BaseLoadItem*>(coexistItems()[index])
                                                    : nullptr;
}
