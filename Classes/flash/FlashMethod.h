#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace flash {

class MySpriteBatchNode;

/// Small helpers that the whole runtime shares.
class FlashMethod {
public:
    /// Whether the node and all its ancestors are visible and shown.
    static bool isTrueVisible(const engine::Node* node) { return node->isVisibleInTree(); }
    /// Whether a mask of the node's own document applies to it.
    static bool isInClipNode(const engine::Node* node);
    static engine::Rect getViewSize(const engine::Node* node) { return node->boundingBox(); }
    static void setActionManagerAllNode(engine::Node* node, engine::ActionRunner* runner);

    static std::time_t getTime();
    /// Wraps around; only the difference of two readings means anything.
    static std::uint32_t getMillisecond();
    static std::tm getLocalTime();
    /// In UTC.
    static std::tm getStandTime();

    /// The decimal digits, least significant first; a single 0 for any number below 1.
    static std::vector<int> getNumberVector(int number);
    /// Shows digit i as a frame of the symbols named `prefix` + (`first` + i), and hides those that are not
    /// needed. Answers how many digits the number has.
    static int showNumber(MySpriteBatchNode* timeline, const std::string& prefix, int first, int count,
                          int number);
    static int showNumber(MySpriteBatchNode* timeline, const std::string& prefix, int count, int number) {
        return showNumber(timeline, prefix, 0, count, number);
    }
};

}  // namespace flash
