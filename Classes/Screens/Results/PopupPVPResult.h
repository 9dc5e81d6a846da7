#pragma once

#include "Screens/Results/ResultPopup.h"

class PlayerManager;
class PopupConfirm;

/// The result of an event race: the player's place in the ranking counts in, and a ticket that was won is
/// handed over.
///
/// Racing again only checks the ticket and the key. The lobby spends both, once the props are chosen.
class PopupPVPResult : public ResultPopup {
public:
    /// The racers, who may be null, are read at once.
    static PopupPVPResult* create(int raceID, const GameResultData& result, Node* parent,
                                  PlayerManager* racers, PopupSelectDlg* delegate, bool hasNotice);

    PopupPVPResult(int raceID, const GameResultData& result, const PlayerManager* racers);

    /// Counts the place in, and then hands over the rewards.
    void playShowOrder(int place);

private:
    void beginCount() override;
    void onButton(const std::string& name) override;
    std::string rankUpTimeText() const override;

    void loadInterface(const PlayerManager* racers);
    void ccCallFuncChangePlayNum(const std::string& digit) { callFuncNDChangePlayNum(digit); }
    void ccCallFuncShowRewardWin();
    /// Shows one frame of "animation" and plays the scene that frame holds.
    void showMood(int mood);
    void initTeachUIDataSetting(PopupConfirm& box);
    void popDlgFunGetAreaTicketOK(void* box);
    PopupConfirm* openTicketBox(const std::string& icon, const std::string& words, PopupMessageDlg* closed);
    void raceAgain() const;

    int raceID_;
};
