/*
 * Answers questions about a node's ancestors, reads the time and displays numbers with digit
 * symbols, all without state of its own. The time functions start from the engine's shared clock,
 * and `showNumber` turns the digits from `getNumberVector` into frames.
 */
#include "flash/FlashMethod.h"

#include "Engine/Base/Clock.h"
#include "flash/Elements/MyClipNode.h"
#include "flash/FlashItem.h"

namespace flash {

using engine::Node;

bool FlashMethod::isInClipNode(const Node* node) {
    const Node* above = node->getParent();
    // The climb ends at the nearest document, so masks further up do not count, nor does the node
    // itself.
    if (!above || dynamic_cast<const FlashItem*>(above)) return false;
    return dynamic_cast<const MyClipNode*>(above) || isInClipNode(above);
}

void FlashMethod::setActionManagerAllNode(Node* node, engine::ActionRunner* runner) {
    for (Node* each : nodesOf<Node>(*node))
        each->setActionRunner(runner);
}

std::time_t FlashMethod::getTime() {
    return engine::Clock::shared().epochSeconds();
}

std::uint32_t FlashMethod::getMillisecond() {
    return static_cast<std::uint32_t>(engine::Clock::shared().epochMilliseconds());
}

std::tm FlashMethod::getLocalTime() {
    const std::time_t now = getTime();
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

std::tm FlashMethod::getStandTime() {
    const std::time_t now = getTime();
    std::tm fields{};
    gmtime_r(&now, &fields);
    return fields;
}

std::vector<int> FlashMethod::getNumberVector(int number) {
    if (number < 1) return {0};
    std::vector<int> digits;
    // 305 gives 5, 0, 3.
    for (; number > 0; number /= 10)
        digits.push_back(number % 10);
    return digits;
}

int FlashMethod::showNumber(MySpriteBatchNode* timeline, const std::string& prefix, int first, int count,
                            int number) {
    const std::vector<int> digits = getNumberVector(number);
    for (int i = 0; i < count; ++i) {
        // For 305 with `first` 0 and `count` 4, symbols 0 to 2 show frames 5, 0 and 3, and symbol
        // 3 is hidden. With `count` 2 the 3 is not shown, but the result is still 3.
        const bool needed = i < std::ssize(digits);
        for (SymbolItem* symbol : timeline->findSymbolItems(prefix + std::to_string(first + i))) {
            if (needed) symbol->setFrame(digits[static_cast<std::size_t>(i)]);
            symbol->setShow(needed);
        }
    }
    return static_cast<int>(digits.size());
}

}  // namespace flash
