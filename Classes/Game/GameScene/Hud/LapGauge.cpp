/*
 * Draws the race's progress bar and moves its two markers to match the distance driven. The
 * constructor loads the document and puts a head portrait on the marker with the same index as its
 * racer. After that, refresh turns each racer's distance into a timeline frame, and skips an index
 * that has no racer.
 */
#include "Game/GameScene/Hud/LapGauge.h"

#include <algorithm>

#include "Game/GameScene/Cars/CarPart.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "flash/FlashItem.h"

namespace {

flash::FlashItem* createPortrait(const Player& racer) {
    auto* head = flash::FlashItem::createItemFromApp(carPart::folder(carPart::Head),
                                                     carPart::file(carPart::Head, racer.getCarHeadID()));
    head->stopAll(true);
    return head;
}

}  // namespace

LapGauge::LapGauge(const PlayerManager& racers) : racers_(racers) {
    auto* document = flash::FlashItem::createItemFromApp("gui", "mileage.fl");
    addChild(document);
    markers_ = {document->findSymbol("car_1"), document->findSymbol("car_2")};
    int index = 0;
    for (flash::SymbolItem* marker : markers_) {
        marker->gotoAndStop(0);
        const Player* racer = racers.getPlayAtIndex(index++);
        if (racer && racer->getCarHeadID() > 0)
            marker->findSymbolItem("driver")->addChild(createPortrait(*racer));
    }
}

void LapGauge::refresh() {
    int index = 0;
    for (flash::SymbolItem* marker : markers_) {
        const Player* racer = racers_.getPlayAtIndex(index++);
        if (!racer) continue;
        // The cap holds a racer who is past the end on the last frame: with 101 frames, half the
        // race gives frame 50 and 1.2 races give 100.
        const float share = std::min(racer->getMoveDistance() / racers_.getRaceLength(), 1.0F);
        marker->setFrame(static_cast<int>(share * static_cast<float>(marker->getTotalFrames() - 1)));
    }
}
