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

    /// Sets the six rolling digits. With `animate` they then settle, and the stars and the buttons follow.
    void playShowTime(bool animate, std::int64_t milliseconds);
    /// Lights that many stars in turn, and then goes on to the mascot and the follow-up pop-ups.
    void setStar(int count);

private:
    void beginCount() override;
    void onButton(const std::string& name) override;
    std::string rankUpTimeText() const override;

    void loadInterface(int countryID, int pointID, PlayerManager* racers);
    void readRacers(PlayerManager& racers);
    void showBonusMarks();
    void showAdvice();

    void callFuncSetStar();
    void callEndAnimate();
    void ccFuncCallShowStar(int index);
    void callFuncPlayResultAni();

    void goOn();
    static void raceAgain();

    std::int64_t runTime_ = 0;  // in milliseconds
    bool isWon_ = false;
};
