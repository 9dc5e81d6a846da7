/*
 * Builds a single chain of actions that waits, shows the timeline, plays it and removes the
 * document. The caller only adds the document and need not keep track of it, but must not use it
 * after the last round.
 */
#include "Game/GameScene/Effects/Tools/GameShareEFFunc.h"

#include "Engine/Actions/Actions.h"
#include "flash/FlashItem.h"

using namespace engine;

void GameShareEFFunc::playFlashWithCount(flash::FlashItem* document, int count, float delay) {
    // A document is itself a timeline, so it can pass as the symbol.
    playSymbolWithCount(document, count, delay);
}

void GameShareEFFunc::playSymbolWithCount(flash::MySpriteBatchNode* symbol, int count, float delay) {
    // Done at once and not in the chain, so nothing shows during the delay.
    callFuncNDSetNodeUnVisible(symbol);
    // Starting a timeline does not wait for its end, so the pause of one length keeps the rounds
    // apart. At 0.5 seconds, three rounds after a delay of 0.2 end at 1.7.
    Action* once = act::sequence(
        {act::call([symbol] { callFuncNDPlayFlashForOnce(symbol); }), act::delay(symbol->getDuration())});
    // On the document, since a symbol that stops also holds its actions.
    symbol->getFlashItem()->runAction(
        act::sequence({act::delay(delay), act::call([symbol] { callFuncNDSetNodeVisible(symbol); }),
                       act::repeat(once, count), act::removeSelf()}));
}

void GameShareEFFunc::callFuncNDSetNodeVisible(flash::MySpriteBatchNode* timeline) {
    timeline->setShow(true);
}

void GameShareEFFunc::callFuncNDSetNodeUnVisible(flash::MySpriteBatchNode* timeline) {
    timeline->setShow(false);
}

void GameShareEFFunc::callFuncNDPlayFlashForOnce(flash::MySpriteBatchNode* timeline) {
    timeline->playWithCount(1);
}

void GameShareEFFunc::callFuncNEatToEnd(flash::FlashItem* document) {
    constexpr int kBiteFrame = 2;
    document->setFrame(kBiteFrame);
    if (flash::SymbolItem* bite = document->findSymbol("e3")) callFuncNDPlayFlashForOnce(bite);
}
