#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Object.h"

namespace flash {

class FlashItem;

/// Keeps loaded documents at hand. All those from one file are dropped when any of them leaves the scene.
class FlashManager {
public:
    static FlashManager& shareManager();

    /// Adds the document and `count` - 1 copies of it.
    void addItem(FlashItem* document, int count);
    void clear();
    void clear(const std::string& folder, const std::string& name);

    const std::vector<engine::Ref<FlashItem>>& getItems() const { return documents_; }

private:
    std::vector<engine::Ref<FlashItem>> documents_;
};

}  // namespace flash
