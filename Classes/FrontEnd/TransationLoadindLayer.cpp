#include "FrontEnd/TransationLoadindLayer.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Game/GameScene/Cars/Car.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

namespace {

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
        card_->findTextItem("goal")->setString(LanguageTextReader::share()->getUI(kGoalText));
        card_->findTextItem("win")->setString(LanguageTextReader::share()->getUI(kWinText));
        card_->setPosition(getContentSize().width / 2, card_->getContentSize().height / 2);
        addChild(card_);
    }
    card_->findTextItem("pointname")->setString(pointName);
    card_->findTextItem("playername")->setString(playerName);

    flash::SymbolItem* place = card_->findSymbol("car_pos");
    place->removeAllChildren();
    Car car(headID, bodyID, tireID);
    if (engine::Node* drawing = car.createFlash()) place->addChild(drawing);
    car.setScale(kCarScale);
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
