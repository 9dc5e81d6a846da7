#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/BaseItemSendData.h"

#include <array>
#include <cstdint>
#include <vector>

/// The day's mission and its slot machine.
class GM_DailyMission : public TypedMessage<packet_type::kDailyMission> {
public:
    static constexpr int kAskMission = 0;
    static constexpr int kSlotPulled = 1;

    int dailyState = kAskMission;  ///< after a spin, the stars won
    std::int8_t isPass = 0;        ///< reply: the mission is fulfilled
    int MissionID = 0;
    int item_type = 0;
    int item_id = 0;
    int doCount = 0;
    int wantCount = 0;
    int dailyValue = 0;  ///< after a spin, the P-coins paid

private:
    void layoutFields(Wire& wire) override;
};

/// A second body for the type of `GM_DailyMission`, without `isRequest`. The game sends none, and
/// decodes no packet as one.
class GM_DayMission : public TypedPacket<packet_type::kDailyMission, Route::FakeServer> {
public:
    std::int8_t dayFlag = 0;
    std::array<int, 5> dayValues{};

private:
    void layout(Wire& wire) override;
};

/// The player's progress in the tutorial, and the items granted for it.
class GM_Teaching : public TypedMessage<packet_type::kTeaching> {
public:
    static constexpr int kAskProgress = 0;

    virtual void clearRaceList();

    int step = kAskProgress;
    std::vector<BaseItemSendData> grants;

private:
    void layoutFields(Wire& wire) override;
};
