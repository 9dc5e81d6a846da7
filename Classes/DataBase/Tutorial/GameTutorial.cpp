/*
 * Runs a tutorial as a list of steps with one current step. startTutorial() stores the delegate,
 * which then writes the steps, and nextStep() moves along them until the current step is kEndStep.
 * Order means position in the list, not the size of the ids. The delegate also supplies the texts
 * and passes progress on to the server; without one, those calls give an empty text or do nothing.
 */
#include "DataBase/Tutorial/GameTutorial.h"

#include <algorithm>

GameTutorial* GameTutorial::share() {
    static GameTutorial spare;
    return &spare;
}

void GameTutorial::startTutorial(GameTutorialDlg* delegate) {
    // Must be set before setGameTutorialDatas(), which asks the delegate for the steps.
    delegate_ = delegate;
    isStarted_ = true;
    setGameTutorialDatas();
}

void GameTutorial::setGameTutorialDatas() {
    // addTutorialData() skips ids that are already held, so old steps left in the list would win
    // over new ones.
    clearTutorialSteps();
    if (delegate_) delegate_->dlgFuncOfWriteGameTutorialSteps(this);
    currentStepID_ = steps_.empty() ? kEndStep : steps_.front().stepID;
}

void GameTutorial::addTutorialData(int stepID, int layerID, int textID, float autoFinishTime,
                                   float finishDelay, bool isShowTouchHint, int groupID) {
    // The first step with an id stays, and a later one is ignored.
    if (getTutorialData(stepID)) return;
    steps_.push_back({.stepID = stepID,
                      .layerID = layerID,
                      .textID = textID,
                      .groupID = groupID,
                      .autoFinishTime = autoFinishTime,
                      .finishDelay = finishDelay,
                      .isShowTouchHint = isShowTouchHint});
}

bool GameTutorial::isCurrentStepOnLayer(int layerID) const {
    const int index = getStepAtSequenceIndex(currentStepID_);
    return index >= 0 && steps_[index].layerID == layerID;
}

void GameTutorial::setCurrentStepID(int step) {
    currentStepID_ = step;
    // Resets the chosen step and those after it, so that going back plays them afresh. Earlier
    // steps keep their state. An id that is not in the list still becomes the current one, but
    // resets nothing.
    for (auto later = std::ranges::find(steps_, step, &TutorialData::stepID); later != steps_.end();
         ++later) {
        later->autoFinishTimer = 0;
        later->finishDelayTimer = 0;
        later->isFinished = false;
    }
}

TutorialData* GameTutorial::nextStep() {
    if (isEndTutorial() || !getTutorialData(currentStepID_)) return nullptr;
    const int next = getNextStepID(currentStepID_);
    // Past the last step there is no neighbour, so the tutorial ends here and the lookup below
    // gives null.
    currentStepID_ = next == kNoStep ? kEndStep : next;
    return getTutorialData(currentStepID_);
}

TutorialData* GameTutorial::getTutorialData(int step) {
    const int index = getStepAtSequenceIndex(step);
    // Points into the list itself, so changes reach the stored step, and the pointer must not be
    // kept once the steps are replaced.
    return index < 0 ? nullptr : &steps_[index];
}

int GameTutorial::getStepAtSequenceIndex(int step) const {
    const auto found = std::ranges::find(steps_, step, &TutorialData::stepID);
    return found == steps_.end() ? -1 : static_cast<int>(found - steps_.begin());
}

int GameTutorial::neighbourOf(int step, int offset) const {
    const int index = getStepAtSequenceIndex(step);
    const int neighbour = index + offset;
    // The test of index matters: an unknown step has index -1, and with an offset of 1 it would
    // otherwise pass for the neighbour of the first step.
    return index >= 0 && neighbour >= 0 && neighbour < std::ssize(steps_) ? steps_[neighbour].stepID
                                                                          : kNoStep;
}

GameTutorial::Order GameTutorial::compareTutorialOrder(int a, int b) const {
    // The end is handled before the lookup because it counts as later than any step, known or not.
    // With steps added as 10, 30, 20, comparing 30 with 20 gives Before.
    if (a == kEndStep) return b == kEndStep ? Same : After;
    if (b == kEndStep) return Before;

    const int indexOfA = getStepAtSequenceIndex(a);
    const int indexOfB = getStepAtSequenceIndex(b);
    if (indexOfA < 0) return indexOfB < 0 ? BothUnknown : FirstUnknown;
    if (indexOfB < 0) return SecondUnknown;
    return indexOfA < indexOfB ? Before : indexOfA == indexOfB ? Same : After;
}

std::string GameTutorial::getTutorialText(int step) {
    const TutorialData* data = getTutorialData(step);
    return data && delegate_ ? delegate_->dlgFuncOfGetTutorialText(data->textID) : "";
}

void GameTutorial::updateTutorialProgressToServer(int step) {
    if (delegate_) delegate_->dlgFuncOfUpdateTutorialProgressToServer(step);
}
