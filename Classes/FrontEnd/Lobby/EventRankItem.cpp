/*
 * Shows one racer in the ranking with a car built from borrowed parts. `setData` first tries the
 * parts that need no loading; if one is missing, the row queues in the loader, whose later call to
 * `exeLoad` tries again with loading allowed. Borrowed parts go back before another car is shown
 * and when the row is destroyed.
 */
#include "FrontEnd/Lobby/EventRankItem.h"

#include "DataBase/DataBase.h"
#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "flash/FlashItem.h"

namespace {
constexpr float kCarScale = 0.4F;
}

ActRaceScene::RankItem::RankItem(ActRaceScene* lobby, ItemLoader* loader)
    : RankRow("photo_pos"), lobby_(lobby), loader_(loader) {}

ActRaceScene::RankItem::~RankItem() {
    giveBackParts();
}

void ActRaceScene::RankItem::setData(const RaceRankData& data) {
    RankRow::setData(data);
    showKeyButton(DataBase::share()->isCanSendKey(data.player_uid));
    if (showCar(false)) {
        clearAllCoexistItems();
    } else if (loader_) {
        loader_->addCoexistItem(this);
    }
}

bool ActRaceScene::RankItem::showCar(bool mayLoad) {
    giveBackParts();
    const RaceRankData& racer = data();
    // The order fixes the indexes used below. The tire is listed twice because the car needs two
    // separate nodes.
    const std::pair<int, int> wanted[] = {{carPart::Head, racer.eqCarHeadID},
                                          {carPart::Body, racer.eqCarBodyID},
                                          {carPart::Tire, racer.eqCarTireID},
                                          {carPart::Tire, racer.eqCarTireID}};
    for (const auto& [type, id] : wanted) {
        const bool exists = lobby_ && DataBase::share()->getDressInfo(type, id);
        AnimationInfo* part = exists ? lobby_->getCarPartByID(type, id, mayLoad) : nullptr;
        if (!part) {
            // It is all or nothing: if the body is not to be had, the head already borrowed goes
            // back as well.
            giveBackParts();
            return false;
        }
        parts_.emplace_back(part);
    }

    Car car(racer.eqCarHeadID, racer.eqCarBodyID, racer.eqCarTireID);
    parts::put(cell(), "car_pos",
               car.createFlash(parts_[0]->getFlash(), parts_[1]->getFlash(),
                               {parts_[2]->getFlash(), parts_[3]->getFlash()}));
    car.setScale(kCarScale);
    car.stop();
    return true;
}

void ActRaceScene::RankItem::giveBackParts() {
    for (AnimationInfo* part : parts_) {
        // The part is detached before its release, so that the next borrower gets a node without a
        // parent.
        part->getFlash()->removeFromParent(false);
        part->releaseInstace();
    }
    parts_.clear();
}
