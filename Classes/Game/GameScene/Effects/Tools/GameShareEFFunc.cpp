#include "Game/GameScene/Effects/Tools/GameShareEFFunc.h"

#include "Engine/Actions/Actions.h"
#include "flash/FlashItem.h"

using namespace engine;

void GameShareEFFunc::playFlashWithCount(flash::FlashItem* document, int count, float delay) {
    playSymbolWithCount(document, count, delay);
}

void GameShareEFFunc::playSymbolWithCount(flash::MySpriteBatchNode* symbol, int count, float delay) {
    symbol->setShow(false);
    Action* once =
        act::sequence({act::call([symbol] { symbol->playWithCount(1); }), act::delay(symbol->getDuration())});
    // On the document, since a symbol that stops also holds its actions.
    symbol->getFlashItem()->runAction(
        act::sequence({act::delay(delay), act::call([symbol] { symbol->setShow(true); }),
                       act::repeat(once, count), act::removeSelf()}));
}
