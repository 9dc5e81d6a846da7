/*
 * Keeps the tutorial as one constant table and feeds it to a `GameTutorial`, which calls back here
 * for its steps, its texts and the reporting of progress. Progress goes out through the teaching
 * service, and the reply arrives in `rec_Teaching`, which hands the recorded step to the data
 * store. Apart from that, a short list of prop ids is filled on request and then only searched or
 * read.
 */
#include "DataBase/Tutorial/VontrelTutorial.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Server/Services/TeachingServerClass.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

namespace {

using enum VontrelTutorial::Layer;
using enum VontrelTutorial::Group;

// Serves texts and times alike: as a text it means no message, and as a time it is not above 0, so
// that timer stays off.
constexpr int kNone = -1;
constexpr std::size_t kFreeProps = 3;

// The fields follow the parameters of `addTutorialData`. Rows are filled by position, so swapping
// the two times would still compile.
struct Step {
    int id;
    VontrelTutorial::Layer layer;
    int text;
    float autoFinishTime;
    float finishDelay;
    bool touchHint;
    VontrelTutorial::Group group;  // every step needs one, or a player who quits there cannot resume
};

// The rows are played from top to bottom, whatever their ids: 40 comes first, 41 stands between 27
// and 28, and 42 to 51 stand between 32 and 33. The server keeps progress by id, so a new step
// needs an unused id at its place in the table; a repeated id would not be added. The rows of a
// group must stay together, because a player resumes at its start: one who quits at 24 begins
// again at 22.
constexpr Step kSteps[] = {
    {40, LayerStory, kNone, kNone, kNone, false, GroupStory},
    {1, LayerRace, 1, 2, 0.1F, true, GroupDriving},
    {2, LayerRace, 2, kNone, 0.1F, true, GroupDriving},
    {3, LayerRace, 3, kNone, 1.5F, false, GroupDriving},
    {4, LayerRace, 4, kNone, 0.1F, true, GroupDriving},
    {5, LayerRace, 5, kNone, 1.5F, false, GroupDriving},
    {6, LayerRace, 6, kNone, 1.5F, false, GroupDriving},
    {7, LayerRace, 7, kNone, 1.5F, false, GroupDriving},
    {8, LayerRace, 8, kNone, 1.5F, false, GroupDriving},
    {9, LayerRace, 9, kNone, 0.1F, true, GroupDriving},
    {10, LayerRace, 10, kNone, 0.1F, false, GroupDriving},
    {11, LayerRace, 11, kNone, 0.1F, true, GroupDriving},
    {12, LayerRace, 12, kNone, 0.1F, true, GroupDriving},
    {13, LayerRace, 13, kNone, 0.1F, true, GroupDriving},
    {14, LayerMap, kNone, 1.2F, kNone, false, GroupCapsule},
    {15, LayerMap, 14, kNone, kNone, false, GroupCapsule},
    {16, LayerPointLobby, 15, kNone, kNone, true, GroupCapsule},
    {17, LayerPointLobby, 16, kNone, kNone, false, GroupCapsule},
    {18, LayerGarage, 17, kNone, kNone, false, GroupCapsule},
    {19, LayerCapsule, 18, kNone, kNone, true, GroupCapsule},
    {20, LayerCapsule, 19, kNone, kNone, false, GroupCapsule},
    {21, LayerCapsuleResult, kNone, kNone, kNone, false, GroupCapsule},
    {22, LayerGarage, 20, kNone, kNone, false, GroupGarage},
    {23, LayerGarage, 21, kNone, 0.6F, true, GroupGarage},
    {24, LayerGarage, 22, kNone, kNone, true, GroupGarage},
    {25, LayerPointLobby, 23, kNone, kNone, false, GroupGarage},
    {26, LayerPointResult, 24, kNone, kNone, false, GroupProps},
    {27, LayerProps, 25, kNone, kNone, false, GroupProps},
    {41, LayerProps, kNone, kNone, kNone, false, GroupProps},
    {28, LayerMap, kNone, 1, kNone, false, GroupWorld},
    {29, LayerMap, 26, kNone, kNone, false, GroupWorld},
    {30, LayerWorld, 27, kNone, kNone, true, GroupWorld},
    {31, LayerWorld, 28, kNone, kNone, true, GroupWorld},
    {32, LayerWorld, 29, kNone, kNone, false, GroupWorld},
    {42, LayerMapMission, 37, kNone, kNone, true, GroupMission},
    {43, LayerMapMission, 38, kNone, kNone, false, GroupMission},
    {44, LayerMapMission, 39, kNone, kNone, true, GroupMission},
    {45, LayerMapMission, 40, kNone, kNone, true, GroupMission},
    {46, LayerSlot, kNone, 1, kNone, false, GroupMission},
    {47, LayerSlot, 41, kNone, kNone, false, GroupMission},
    {48, LayerSlot, kNone, 20, kNone, false, GroupMission},
    {49, LayerSlot, 42, kNone, kNone, false, GroupMission},
    {50, LayerSlot, kNone, 9, 0, true, GroupMission},
    {51, LayerSlot, 43, kNone, kNone, false, GroupMission},
    {33, LayerMapEvent, 30, kNone, kNone, false, GroupEvent},
    {34, LayerEventLobby, 31, kNone, kNone, true, GroupEvent},
    {35, LayerEventLobby, 32, kNone, kNone, false, GroupEvent},
    {36, LayerEventResult, 33, kNone, kNone, false, GroupTicket},
    {37, LayerEventLobby, 34, kNone, kNone, true, GroupTicket},
    {38, LayerEventLobby, 35, kNone, kNone, true, GroupTicket},
    {39, LayerEventLobby, 36, kNone, kNone, false, GroupTicket},
};

}  // namespace

void VontrelTutorial::initGameTutorials() {
    // A second call restarts the same object, so pointers from `getGameTutorial` stay valid.
    if (!sequence_) sequence_ = std::make_unique<GameTutorial>();
    sequence_->startTutorial(this);
    // Only borrowed: `sequence_` remains the owner.
    TutorialLayer::ShareTutorial = sequence_.get();
}

// Only appends. Steps whose ids the sequence still holds are left as they are, so it has to be
// cleared before a rewrite can change them.
void VontrelTutorial::dlgFuncOfWriteGameTutorialSteps(GameTutorial* tutorial) {
    if (!tutorial) return;
    for (const Step& step : kSteps) {
        tutorial->addTutorialData(step.id, step.layer, step.text, step.autoFinishTime, step.finishDelay,
                                  step.touchHint, step.group);
    }
}

std::string VontrelTutorial::dlgFuncOfGetTutorialText(int textID) {
    return textID == kNone ? "" : LanguageTextReader::share()->getTeachText(textID);
}

void VontrelTutorial::dlgFuncOfUpdateTutorialProgressToServer(int step) {
    TeachingServerClass* service = TeachingServerClass::singleton();
    // Registered before sending, so that the reply finds its listener.
    service->addTeachingDelegate(this);
    service->send_TeachingState(step);
}

void VontrelTutorial::rec_Teaching(int step, const std::vector<BaseItemSendData>& /*items*/) {
    DataBase::share()->updateTutorial(step);
}

void VontrelTutorial::initTutorialProps() {
    DataBase::share()->specialTable.getDataIDs(props_);
    // Cuts five ids to three but leaves two as two. Without the minimum, a short list would be
    // padded with zeros, and id 0 would pass for a free prop.
    props_.resize(std::min(props_.size(), kFreeProps));
}

// False for every id until `initTutorialProps` has run, and again after `clearTutorialProps`.
bool VontrelTutorial::isInTutorialTools(int id) const {
    return std::ranges::count(props_, id) > 0;
}
