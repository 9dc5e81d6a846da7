#include "flash/FlashManager.h"

#include "flash/FlashItem.h"

namespace flash {

FlashManager& FlashManager::shareManager() {
    // Never destroyed: documents must not be freed after the engine that they use.
    static auto* const manager = new FlashManager;
    return *manager;
}

void FlashManager::addItem(FlashItem* document, int count) {
    documents_.emplace_back(document);
    for (int i = 1; i < count; ++i)
        documents_.emplace_back(document->copy());
}

void FlashManager::clear() {
    documents_.clear();
}

void FlashManager::clear(const std::string& folder, const std::string& name) {
    std::erase_if(documents_, [&](const FlashItem* document) {
        return document->getFolder() == folder && document->getName() == name;
    });
}

}  // namespace flash
