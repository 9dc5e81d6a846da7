#pragma once

#include <deque>
#include <string>

class GameTutorial;

/// One step of the tutorial. The layer that shows it drives the timers and `isFinished`.
struct TutorialData {
    int stepID = -1;
    int layerID = -1;
    int textID = -1;            ///< a row of "w_teaching"; -1 for none
    int groupID = -1;           ///< a player who quits resumes at the start of the group
    float autoFinishTime = -1;  ///< above 0: the step finishes by itself after that many seconds
    float autoFinishTimer = 0;
    float finishDelay = -1;  ///< above 0: finishing takes that many seconds
    float finishDelayTimer = 0;
    bool isFinished = false;
    bool isShowTouchHint = false;  ///< a touch on the message finishes the step
};

/// Gives a `GameTutorial` its steps and texts, and passes its progress on.
class GameTutorialDlg {
public:
    virtual ~GameTutorialDlg() = default;

    virtual void dlgFuncOfWriteGameTutorialSteps(GameTutorial* /*tutorial*/) {}
    virtual std::string dlgFuncOfGetTutorialText(int /*textID*/) { return {}; }
    virtual void dlgFuncOfUpdateTutorialProgressToServer(int /*step*/) {}
};

/// The steps of a tutorial in their order, and the current one.
///
/// Step ids say nothing about order: compare them with `compareTutorialOrder`.
class GameTutorial {
public:
    static constexpr int kNoStep = -1;
    static constexpr int kEndStep = 99999;

    /// What `compareTutorialOrder` gives.
    enum Order { Before = -1, Same = 0, After = 1, FirstUnknown = 2, SecondUnknown = 3, BothUnknown = 4 };

    /// A spare sequence. The game's own is `DataBase::share()->tutorial->getGameTutorial()`.
    static GameTutorial* share();

    virtual ~GameTutorial() = default;

    /// The delegate is not owned.
    void startTutorial(GameTutorialDlg* delegate);
    bool isStarted() const { return isStarted_; }

    /// Has the delegate write the steps anew, and makes the first one current.
    void setGameTutorialDatas();

    /// Appends a step, unless its id is taken.
    void addTutorialData(int stepID, int layerID, int textID, float autoFinishTime, float finishDelay,
                         bool isShowTouchHint, int groupID);
    void clearTutorialSteps() { steps_.clear(); }

    int getCurrentStepID() const { return currentStepID_; }
    bool isEndTutorial() const { return currentStepID_ == kEndStep; }
    bool isCurrentStepOnLayer(int layerID) const;

    /// Also makes that step and all later ones unplayed again.
    void setCurrentStepID(int step);

    /// Moves on and gives the new current step; null after the last, or when the current one is unknown.
    TutorialData* nextStep();

    /// Null for an unknown step.
    TutorialData* getTutorialData(int step);

    /// These three give -1 when there is no answer.
    int getStepAtSequenceIndex(int step) const;
    int getNextStepID(int step) const { return neighbourOf(step, 1); }
    int getPrexStepID(int step) const { return neighbourOf(step, -1); }

    /// Where `a` stands relative to `b`. `kEndStep` comes after everything.
    Order compareTutorialOrder(int a, int b) const;

    std::string getTutorialText(int step);
    virtual void updateTutorialProgressToServer(int step);

private:
    int neighbourOf(int step, int offset) const;

    bool isStarted_ = false;
    GameTutorialDlg* delegate_ = nullptr;
    int currentStepID_ = kNoStep;
    std::deque<TutorialData> steps_;  // a deque, so that adding a step moves no other
};
