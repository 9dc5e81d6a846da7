#pragma once

#include <cstdint>

#include "Screens/Results/ResultPopup.h"

class PlayerManager;

/// The result of a point race: the run time counts in, the stars light, and the mascot cheers or sulks.
///
/// A winner is offered the way on, and a loser the garage and the capsule draw.
class PopupPointResult : public ResultPopup {
public:
    /// The racers, who may be null, are read at once and given their places.
    static PopupPointResult* create(int countryID, int pointID, const GameResultData& result, Node* parent,
                                    PlayerManager* racers, PopupSelectDlg* delegate, bool hasNotice);

    PopupPointResult(int countryID, int pointID, const GameResultData& result, PlayerManager* racers);

    void finalEnd(flash::MySpriteBatchNode* timeline) override;

private:
    void beginCount() override;
    void onButton(const std::string& name) override;
    std::string rankUpTimeText() const override;

    void readRacers(PlayerManager& racers);
    void showBonusMarks();
    void showAdvice();

    void playShowTime(std::int64_t milliseconds);
    void setStar(int count);
    void lightStar(int index);
    void playResultAnimation();
    void openTutorial();

    void goOn();
    static void raceAgain();

    std::int64_t runTime_ = 0;  // in milliseconds
    bool isWon_ = false;
};
