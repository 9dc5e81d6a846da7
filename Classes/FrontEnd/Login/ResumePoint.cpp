#include "FrontEnd/Login/ResumePoint.h"

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/PlaySetting.h"

namespace {

// The steps at which a lesson can be taken up again.
constexpr int kStoryStep = 40;
constexpr int kDrivingStep = 1;
constexpr int kCapsuleStep = 14;
constexpr int kGarageStep = 22;
constexpr int kPropsStep = 27;
constexpr int kWorldStep = 28;
constexpr int kMissionStep = 42;
constexpr int kEventStep = 33;
constexpr int kWinTicketStep = 36;
constexpr int kUseTicketStep = 37;
/// Once this step is done, the player has had the free capsule.
constexpr int kCapsuleDrawStep = 20;

struct ResumePoint {
    int step;
    GotoScene::Id scene = GotoScene::CountryMap;
};

ResumePoint startOfLesson(GameTutorial& tutorial, const TutorialData& next) {
    switch (next.groupID) {
        case VontrelTutorial::GroupStory: return {kStoryStep, GotoScene::Story};
        case VontrelTutorial::GroupDriving: return {kDrivingStep, GotoScene::Race};
        case VontrelTutorial::GroupCapsule:
            if (tutorial.compareTutorialOrder(next.stepID, kCapsuleDrawStep) <= GameTutorial::Same)
                return {kCapsuleStep};
            return {kGarageStep,
                    tutorial.getTutorialData(kGarageStep) ? GotoScene::Garage : GotoScene::CountryMap};
        case VontrelTutorial::GroupGarage: return {kGarageStep, GotoScene::Garage};
        case VontrelTutorial::GroupProps: return {kPropsStep};
        case VontrelTutorial::GroupWorld: return {kWorldStep};
        case VontrelTutorial::GroupMission: return {kMissionStep};
        case VontrelTutorial::GroupEvent: return {kEventStep};
        case VontrelTutorial::GroupTicket:
            if (DataBase::share()->getPVPTicketCount(GameDefine::ItemAreaTicket) > 0)
                return {kUseTicketStep, GotoScene::EventLobby};
            return {kWinTicketStep};
        default: return {next.stepID};
    }
}

ResumePoint resumePoint(GameTutorial& tutorial, int lastDone) {
    if (lastDone == GameTutorial::kEndStep) return {GameTutorial::kEndStep};
    const int step =
        lastDone == GameTutorial::kNoStep ? tutorial.getCurrentStepID() : tutorial.getNextStepID(lastDone);
    const TutorialData* next = tutorial.getTutorialData(step);
    return next ? startOfLesson(tutorial, *next) : ResumePoint{tutorial.getCurrentStepID()};
}

}  // namespace

void gotoResumePoint() {
    DataBase& store = *DataBase::share();
    if (const PointInfo* stage = store.getSafePointInfoByID(store.getPointID()))
        PlaySetting::GameCountryID = stage->getCountryID();

    GameTutorial& tutorial = *store.tutorial->getGameTutorial();
    const auto [step, scene] = resumePoint(tutorial, store.tutorialProgress);
    tutorial.setCurrentStepID(step);
    if (scene == GotoScene::EventLobby) GotoScene::DefualtPVPType = GameDefine::ItemAreaTicket;
    GotoScene::gotoScene(scene);
    if (step == kCapsuleStep) PlaySetting::GameCountryID = 1;
}
