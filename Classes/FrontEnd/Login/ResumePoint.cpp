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

/// Makes the lesson's first step current, and switches to the scene that hosts it.
void enterLesson(const ResumePoint& point) {
    DataBase::share()->tutorial->getGameTutorial()->setCurrentStepID(point.step);
    if (point.scene == GotoScene::EventLobby) GotoScene::DefualtPVPType = GameDefine::ItemAreaTicket;
    GotoScene::gotoScene(point.scene);
    if (point.step == kCapsuleStep) PlaySetting::GameCountryID = 1;
}

/// The report of the last finished step may have been lost with the server, and nothing would send it again.
void reportProgressAgain(GameTutorial& tutorial) {
    const int current = tutorial.getCurrentStepID();
    const int finished = tutorial.isEndTutorial() ? GameTutorial::kEndStep : tutorial.getPrexStepID(current);
    const int stored = DataBase::share()->tutorialProgress;
    if (finished == GameTutorial::kNoStep || finished == stored) return;
    if (tutorial.compareTutorialOrder(finished, stored) <= GameTutorial::Same) return;
    tutorial.updateTutorialProgressToServer(finished);
}

}  // namespace

void gotoResumePoint() {
    DataBase& store = *DataBase::share();
    if (const PointInfo* stage = store.getSafePointInfoByID(store.getPointID()))
        PlaySetting::GameCountryID = stage->getCountryID();
    enterLesson(resumePoint(*store.tutorial->getGameTutorial(), store.tutorialProgress));
}

void returnAfterReconnecting() {
    auto& history = GotoScene::gPrexSceneTagStack;
    GameTutorial& tutorial = *DataBase::share()->tutorial->getGameTutorial();
    reportProgressAgain(tutorial);
    const TutorialData* shown = tutorial.getTutorialData(tutorial.getCurrentStepID());
    if (!shown || history.empty()) {
        GotoScene::gotoPrexScene();
        return;
    }
    // The step that was shown may belong to a screen that nothing leads to from the one before, so its
    // lesson starts again, as after a log-in. The server may not have heard of the last steps yet, so the
    // lesson is the one on screen rather than the one after the stored progress.
    const ResumePoint point = startOfLesson(tutorial, *shown);
    if (point.scene == history.back()) {
        tutorial.setCurrentStepID(point.step);
        GotoScene::gotoPrexScene();
        return;
    }
    GotoScene::gNowSceneTag = history.back();
    history.pop_back();
    enterLesson(point);
}
