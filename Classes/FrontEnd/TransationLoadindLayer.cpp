/*
 * Covers a scene with an animation, loaded once in the constructor, and optionally with a card,
 * loaded at the first initBeatInfo and refilled at each later one. Showing and hiding touch just
 * the animation and the visibility, so what was loaded stays ready for the next time.
 */
#include "FrontEnd/TransationLoadindLayer.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Game/GameScene/Cars/Car.h"
#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"

namespace {

// The card is added after the animation and without an order of its own, so this positive value is
// what keeps the animation in front of it.
constexpr int kAnimationZ = 2;
constexpr int kGoalText = 115;
constexpr int kWinText = 116;
constexpr float kCarScale = 0.4F;

}  // namespace

TransationLoadindLayer* TransationLoadindLayer::createAddToNode(engine::Node* node, int zOrder) {
    auto* cover = engine::make<TransationLoadindLayer>();
    if (node) node->addChild(cover, zOrder);
    return cover;
}

TransationLoadindLayer::TransationLoadindLayer()
    : animation_(flash::FlashItem::createItemFromApp("load", "loading3.fl")) {
    animation_->setPosition(getContentSize().center());
    addChild(animation_, kAnimationZ);
}

void TransationLoadindLayer::initBeatInfo(const std::string& pointName, const std::string& playerName,
                                          int headID, int bodyID, int tireID) {
    if (!card_) {
        card_ = flash::FlashItem::createItemFromApp("load", "loading4.fl");
        parts::setText(card_, "goal", LanguageTextReader::share()->getUI(kGoalText));
        parts::setText(card_, "win", LanguageTextReader::share()->getUI(kWinText));
        card_->setPosition(getContentSize().width / 2, card_->getContentSize().height / 2);
        addChild(card_);
    }
    parts::setText(card_, "pointname", pointName);
    parts::setText(card_, "playername", playerName);

    // A damaged card document still shows the cover, only without the car.
    if (flash::SymbolItem* place = card_->findSymbol("car_pos")) {
        // The card is kept between calls, so the drawing from the previous call has to go first;
        // otherwise two cars would lie on top of each other.
        place->removeAllChildren();
        Car car(headID, bodyID, tireID);
        if (engine::Node* drawing = car.createFlash()) place->addChild(drawing);
        car.setScale(kCarScale);
    }
    card_->play();
}

void TransationLoadindLayer::play() {
    animation_->play();
    setVisible(true);
}

void TransationLoadindLayer::close() {
    animation_->stop();
    setVisible(false);
}
