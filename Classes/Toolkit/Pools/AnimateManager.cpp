/*
 * Keeps loaded documents for reuse, so that an effect need not be loaded each time it is shown.
 * `getNew` takes the first free instance or loads another, and `setUseInstance` resets it;
 * `releaseInstace` stops, hides and parks the document, which stays a child of the parent. The
 * flag `inUse_` decides what may be handed out again or removed. The pool shrinks only through the
 * two delete methods, which share `removeFree`.
 */
#include "Toolkit/Pools/AnimateManager.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "flash/FlashItem.h"

namespace {
constexpr engine::Point kParkingPlace{-10000, -10000};
}

AnimationInfo::AnimationInfo(flash::FlashItem* document, const std::vector<std::string>& symbolNames)
    : document_(document) {
    // A name that isn't found still takes its place as null, so that the indexes keep matching the
    // list of names.
    for (const std::string& name : symbolNames)
        symbols_.push_back(document->findSymbol(name));
}

// The document may stay on the scene after its pool has gone.
AnimationInfo::~AnimationInfo() {
    // Cleared only if it still points here, so that user data set by someone else survives.
    if (document_->getUserData() == this) document_->setUserData(nullptr);
}

void AnimationInfo::setUseInstance() {
    ++totalUses_;
    // A count above 1 means that the instance was taken again without a release; this is logged,
    // and the reset goes ahead.
    if (++currentUses_ > 1) engine::logWarning("UseInstance error");
    inUse_ = true;

    const auto reset = [](flash::MySpriteBatchNode& timeline) {
        timeline.setFrame(0);
        timeline.setTag(0);
        timeline.setScale(1);
        timeline.setVisible(true);
    };
    document_->stopAll(true);
    reset(*document_);
    document_->setPosition(0, 0);
    // Leads from the document back to its instance until the release.
    document_->setUserData(this);
    for (flash::MySpriteBatchNode* symbol : symbols_) {
        if (!symbol) continue;
        reset(*symbol);
        symbol->setShow(true);
        // Listeners on symbols are dropped here, at the next use, while the document's own is
        // dropped on release.
        symbol->setPlayListener(nullptr);
    }
}

void AnimationInfo::releaseInstace() {
    if (--currentUses_ < 0) {
        engine::logWarning("releaseInstace error");
        // Back to 0, or the next use would only bring the count from -1 to 0 and a later double
        // use would go unnoticed.
        currentUses_ = 0;
    }
    inUse_ = false;

    document_->stopAll(true);
    document_->setTag(0);
    document_->setUserData(nullptr);
    document_->setPlayListener(nullptr);
    document_->setScale(1);
    document_->setVisible(false);
    document_->setPosition(kParkingPlace);
}

flash::FlashItem* AnimationInfo::getFlash() const {
    return document_;
}

void AnimationInfo::setFlTag(int tag) {
    document_->setTag(tag);
}

flash::MySpriteBatchNode* AnimationInfo::getSymbolAtIndex(int index) const {
    // The signed size keeps the comparison with `index` signed, and an empty list gives null for
    // any index.
    return index >= 0 && index < std::ssize(symbols_) ? symbols_[index] : nullptr;
}

flash::MySpriteBatchNode* AnimationInfo::getSymbolByName(const std::string& name) const {
    const auto found = std::ranges::find_if(
        symbols_, [&](const auto* symbol) { return symbol && symbol->getName() == name; });
    return found == symbols_.end() ? nullptr : *found;
}

AnimateManager::AnimateManager(engine::Node* parent, int zOrder, std::string folder, std::string file,
                               Names names)
    : folder_(std::move(folder)),
      file_(std::move(file)),
      symbolNames_(std::move(names)),
      parent_(parent),
      zOrder_(zOrder) {}

AnimateManager* AnimateManager::createInstance(engine::Node* parent, int zOrder, const std::string& folder,
                                               const std::string& file, const Names& names) {
    return engine::make<AnimateManager>(parent, zOrder, folder, file, names);
}

AnimateManager* AnimateManager::createInstanceWithPreloadNum(engine::Node* parent, int zOrder,
                                                             const std::string& folder,
                                                             const std::string& file, const Names& names,
                                                             int preload) {
    AnimateManager* pool = createInstance(parent, zOrder, folder, file, names);
    // All are taken before any is released, because `getNew` would otherwise hand out the same
    // free instance each time. With a preload of 3 the pool starts with three free instances, and
    // a total use count of 3.
    for (int i = 0; i < preload; ++i)
        pool->getNew();
    for (AnimationInfo* instance : pool->instances_)
        instance->releaseInstace();
    return pool;
}

engine::Ref<AnimateManager> AnimateManager::newInstance(engine::Node* parent, int zOrder,
                                                        const std::string& folder, const std::string& file,
                                                        const Names& names) {
    return createInstance(parent, zOrder, folder, file, names);
}

engine::Ref<AnimateManager> AnimateManager::newInstanceWithPreloadNum(engine::Node* parent, int zOrder,
                                                                      const std::string& folder,
                                                                      const std::string& file,
                                                                      const Names& names, int preload) {
    return createInstanceWithPreloadNum(parent, zOrder, folder, file, names, preload);
}

AnimateManager::Names AnimateManager::upToNull(std::initializer_list<const char*> names) {
    // The names "a", "b", null give two entries. Without a null, all are taken.
    return Names(names.begin(), std::ranges::find(names, nullptr));
}

AnimationInfo* AnimateManager::getNew(bool create) {
    auto free =
        std::ranges::find_if_not(instances_, &AnimationInfo::isInUse, &engine::Ref<AnimationInfo>::get);
    if (free == instances_.end()) {
        if (!create) return nullptr;
        auto* document = flash::FlashItem::createItemFromApp(folder_, file_);
        // Once the parent is gone, the document is still loaded and handed out, but belongs to no
        // scene.
        if (parent_) parent_->addChild(document, zOrder_);
        // Adding may move the vector's storage, so `free` is set anew from the result.
        free = instances_.emplace(instances_.end(), engine::make<AnimationInfo>(document, symbolNames_));
    }
    (*free)->setUseInstance();
    return *free;
}

void AnimateManager::releaseInstance(AnimationInfo* instance) {
    if (instance) instance->releaseInstace();
}

int AnimateManager::deleteOverResources(int keep) {
    const int excess = getResourcesCount() - keep;
    // With 10 instances and a `keep` of 6, the excess is 4 and up to 5 go, which leaves 5 if
    // enough are free. Index 0 is out of reach, so with 3 instances and a `keep` of 0 at most 2
    // go.
    return excess > 0 ? removeFree(excess + 1, 1) : 0;
}

int AnimateManager::deleteFreeResources(int count) {
    // With 3 instances and a count of 5, at most 2 go. An empty pool gives -1, which removes
    // nothing. The first instance may go here, if a later one stays.
    return removeFree(std::min(count, getResourcesCount() - 1), 0);
}

int AnimateManager::removeFree(int count, int firstIndex) {
    int removed = 0;
    // Runs backwards, so that erasing an entry doesn't shift those still to be visited.
    for (int i = getResourcesCount() - 1; i >= firstIndex && removed < count; --i) {
        if (instances_[i]->isInUse()) continue;
        // Dropping the instance alone would leave its document with the parent.
        instances_[i]->getFlash()->removeFromParent();
        instances_.erase(instances_.begin() + i);
        ++removed;
    }
    return removed;
}

int AnimateManager::getOnUseOrNotCount(bool inUse) const {
    return static_cast<int>(std::ranges::count_if(
        instances_, [&](const auto& instance) { return instance->isInUse() == inUse; }));
}

// Removed instances take their counts with them, so the total can fall.
int AnimateManager::getTotolUseInstanceCount() const {
    int total = 0;
    for (const AnimationInfo* instance : instances_)
        total += instance->getUseInstanceCount();
    return total;
}
