// The fake daily mission and tutorial.

#include "DataBase/GameDefine.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Messages/ProgressMessages.h"

namespace {

constexpr int kMissionID = 304;
// Sent as both the done and the wanted count, so the mission reads as complete.
constexpr int kMissionGoal = 100;

constexpr int kStepWithStars = 13;
constexpr int kStarsGiven = 9;
constexpr int kStepWithTire = 20;
constexpr int kTireGiven = 2;

void handleMission(const GM_DailyMission& request, GM_DailyMission& reply, FKDBPlayerData& player) {
    player.isMissionPassed = true;
    const int state = request.dailyState;
    // Apart from the two special values, the state is itself the number of stars to add: a state
    // of 40 gives 40 stars.
    if (state != GM_DailyMission::kAskMission && state != GM_DailyMission::kSlotPulled)
        player.addMoney(GameDefine::ItemStars, state);
    reply.dailyState = state;
    reply.isPass = 1;
    reply.MissionID = kMissionID;
    reply.item_type = GameDefine::ItemStars;
    reply.doCount = reply.wantCount = kMissionGoal;
    player.writeToStorage();
    fakeStore().writePlayerDressFromStorage(player.uid);
}

void grant(GM_Teaching& reply, int type, int id, int count) {
    BaseItemSendData& item = reply.grants.emplace_back();
    item.itemType = type;
    item.itemID = id;
    item.itemCount = count;
}

void handleTutorial(const GM_Teaching& request, GM_Teaching& reply, FKDBPlayerData& player) {
    // Steps up to kAskProgress are questions. They get the stored step back and neither change nor
    // save the player.
    if (request.step <= GM_Teaching::kAskProgress) {
        reply.step = player.tutorialStep;
        return;
    }
    reply.step = player.tutorialStep = request.step;
    // The step is tested first, so the flag is set at this step and no other. The exchange returns
    // the old flag, so repeating the step gives nothing more, and since the flag is saved with the
    // player, this also holds after a restart.
    if (request.step == kStepWithTire && !std::exchange(player.hasTutorialTire, true)) {
        if (FKDBPlayerDressData* tire =
                fakeStore().getPlayerDress(player.uid, GameDefine::ItemTire, kTireGiven)) {
            // Goes through addCount rather than the field, so that the tire's attribute value
            // follows the new count.
            tire->addCount(1);
            grant(reply, GameDefine::ItemTire, kTireGiven, 1);
        }
    }
    if (request.step == kStepWithStars && !std::exchange(player.hasTutorialStars, true)) {
        player.addMoney(GameDefine::ItemStars, kStarsGiven);
        // Stars have no id of their own, so 0 is sent.
        grant(reply, GameDefine::ItemStars, 0, kStarsGiven);
    }
    fakeStore().writePlayerDressFromStorage(player.uid);
    player.writeToStorage();
}

}  // namespace

FKDailyClientClass::FKDailyClientClass() {
    answer(handleMission);
}

FKTeachingClientClass::FKTeachingClientClass() {
    answer(handleTutorial);
}
