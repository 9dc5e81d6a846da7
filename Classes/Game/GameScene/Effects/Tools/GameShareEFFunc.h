#pragma once

namespace flash {
class FlashItem;
class MySpriteBatchNode;
}  // namespace flash

/// Plays a timeline a number of times after a delay, during which it is hidden, and then removes its
/// document.
class GameShareEFFunc {
public:
    static void playFlashWithCount(flash::FlashItem* document, int count, float delay);
    static void playSymbolWithCount(flash::MySpriteBatchNode* symbol, int count, float delay);

    static void callFuncNDSetNodeVisible(flash::MySpriteBatchNode* timeline);
    static void callFuncNDSetNodeUnVisible(flash::MySpriteBatchNode* timeline);
    static void callFuncNDPlayFlashForOnce(flash::MySpriteBatchNode* timeline);
    /// One bite of a document that is laid out like the bear's.
    static void callFuncNEatToEnd(flash::FlashItem* document);
};
