#pragma once

#include <vector>

#include "FrontEnd/Lobby/ActRaceScene.h"
#include "FrontEnd/Lobby/RankRow.h"

class AnimationInfo;

/// A row of an event's ranking, which also shows the player's car, and lets a friend be sent a key.
///
/// The car is put together from the lobby's pool of parts. When one of them would have to be read from its
/// file, the row waits for its turn in the loader, so that scrolling stays smooth.
class ActRaceScene::RankItem : public RankRow, public BaseLoadItem {
public:
    RankItem(ActRaceScene* lobby, ItemLoader* loader);
    ~RankItem() override;

    void setData(const RaceRankData& data) override;
    void exeLoad() override { showCar(true); }

private:
    /// False when a part is not to be had.
    bool showCar(bool mayLoad);
    void giveBackParts();

    engine::WeakRef<ActRaceScene> lobby_;
    engine::WeakRef<ItemLoader> loader_;
    std::vector<engine::Ref<AnimationInfo>> parts_;  // head, body and two tires
};
