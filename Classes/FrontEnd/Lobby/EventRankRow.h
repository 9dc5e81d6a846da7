#pragma once

#include <vector>

#include "FrontEnd/Lobby/RankRow.h"

class ActRaceScene;
class AnimationInfo;

/// A row of an event's ranking, which also shows the player's car, and lets a friend be sent a key.
///
/// The car is put together from the lobby's pool of parts. When one of them would have to be read from its
/// file, the row waits for its turn in the loader, so that scrolling stays smooth.
class EventRankRow : public RankRow, public BaseLoadItem {
public:
    EventRankRow(ActRaceScene* lobby, ItemLoader* loader);
    ~EventRankRow() override;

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
