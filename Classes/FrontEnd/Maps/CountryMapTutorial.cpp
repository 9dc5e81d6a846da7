// The tutorial steps that the country map hosts.
#include "DataBase/DataBase.h"
#include "DataBase/ParameterInfo.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Maps/MapCommon.h"
#include "Game/GameScene/PlaySetting.h"
#include "flash/FlashItem.h"

namespace {
constexpr engine::ColorAlpha kDim = _FocusMaskRange::DefaultMaskColor;
constexpr engine::ColorAlpha kClear{0, 0, 0, 0};
constexpr engine::Point kEventHandOffset{40, 0};
constexpr int kFirstCountry = 1;
/// Puts the first stage clear of the tutorial's message.
constexpr float kMapLift = 50;
}  // namespace

// Picks at most one group of steps from the tutorial's current step, and does nothing without a
// tutorial or without data for that step. The order matters: the event step is matched by its own
// ID whatever its layer, then the mission layer, and only what is left over falls to the first
// country's steps.
void CountryMapScene::setUpTutorial() {
    setTutorialLayerDelegate(this);
    const TutorialData* step =
        ShareTutorial ? ShareTutorial->getTutorialData(ShareTutorial->getCurrentStepID()) : nullptr;
    if (!step) return;

    if (step->stepID == maps::StepTapEvent)
        setUpEventStep();
    else if (step->layerID == VontrelTutorial::LayerMapMission)
        setUpMissionSteps();
    else if (PlaySetting::GameCountryID == kFirstCountry)
        setUpFirstSteps();
}

void CountryMapScene::setUpEventStep() {
    // A player below this level gets neither the focus nor the event layer.
    if (DataBase::share()->getMyLV() < ParameterInfo::getOpenPVPLV()) return;
    addTutorialFocus(maps::StepTapEvent, FocusType::Rectangle, lowerPanel_->findSymbol("gopoint"), true,
                     kEventHandOffset, kDim);
    TutorialInitWithLayerID(VontrelTutorial::LayerMapEvent);
}

void CountryMapScene::setUpMissionSteps() {
    Node* button = worldButton_->findSymbol("Mission");
    Node* note = worldButton_->findSymbol("Mission_off");
    // The button gives the circles their place and the note gives the rectangles their size, so
    // without either one no step is registered.
    if (!button || !note) return;

    addTutorialFocus(maps::StepShowMission, FocusType::Circle, button, kDim);
    addTutorialFocus(maps::StepTapMission, FocusType::Circle, button, true, {}, kDim);
    // Moves the rectangle two button widths to the left, so a button 80 wide gives an offset of
    // -160.
    const engine::Point unfolded(-2 * button->getContentSize().width, 0);
    const engine::Size size = note->getContentSize();
    for (const int step : {maps::StepReadMission, maps::StepOfferSlot})
        addTutorialFocus(step, FocusType::Rectangle, note, unfolded, size.width, size.height, kDim);
    TutorialInitWithLayerID(VontrelTutorial::LayerMapMission);
}

void CountryMapScene::setUpFirstSteps() {
    // The lift is counted from the home point and not from the present position, so a repeated
    // call does not raise the map further.
    map_->setPositionY(homePoint_.y + kMapLift);
    addTutorialNoFocusMask(maps::StepArrive, kClear);
    addTutorialFocus(maps::StepTapStage, FocusType::Circle, map_->findSymbol("point1"), true, {}, kDim);
    addTutorialNoFocusMask(maps::StepReturn, kClear);
    addTutorialFocus(maps::StepTapWorld, FocusType::Circle, worldButton_->findSymbol("world_button"), true,
                     {}, kDim);
    // As in the other two groups, the layer starts only after its focuses have been registered.
    TutorialInitWithLayerID(VontrelTutorial::LayerMap);
}

void CountryMapScene::dlgFuncOfFinishTutorial(int step) {
    // The end of any other step changes nothing here. After this one the note is folded and the
    // event step is prepared in the same scene, provided the player's level allows it.
    if (step != maps::StepOfferSlot) return;
    wantsDailySlot_ = true;
    missionPanel_.setOpen(false);
    setUpEventStep();
}
