#pragma once

#include <array>

#include "Engine/Audio/AudioDevice.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Services/DailyServerClass.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

/// The slot machine that rewards the day's mission: three digits, times a multiplier if its reels match.
///
/// The odds are drawn here, and the server is told the outcome. The pop-up becomes the daily service's
/// listener, so an opener that wants that service's replies registers again once it has closed.
class PopupDailyMission : public TutorialLayer, public DailyServerHandleDlg, public LockClass {
public:
    /// Covers the screen. The delegate is told when the player has collected, just before the pop-up removes
    /// itself; the money has changed then.
    static PopupDailyMission* create(Node* parent, PopupMessageDlg* closeDlg);

    explicit PopupDailyMission(PopupMessageDlg* closeDlg);

    /// Spins a reel, from 1, until it stops on a symbol; see `slot::symbolOfMultiplier`.
    void setSlot(int reel, int symbol);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    using TutorialLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;
    void rec_DailyData(int dailyState, int missionID, int itemType, int itemID, int doneCount,
                       int wantedCount, std::int8_t isPass) override;

private:
    void initTeachUIDataSetting();
    void tick();
    void spinDigit(int reel);
    void spinMultiplier(int reel);
    void stopReelSound();
    void finishSpin();
    /// Shows the amount, which an advanced pull takes from the total so far.
    void MoneyAct(bool fromTotal);
    void MultipleAct(int multiplier);
    void offerAdvancedPull();

    void pullRod();
    void pullAdvanced();
    void collect();
    void popDlgFunNoMoney_OK(void* popup);
    void popDlgFunNoMoney_Cancel(void* popup) { unLock(popup); }
    // For a question about a slot left unfinished: yes leaves, no stays.
    void popDlgFunUnfinishedSlotOK(void* popup);
    void popDlgFunUnfinishedSlotClose(void* popup) { unLock(popup); }
    void closeAndReport();

    // Bound to no document, so it reacts to no part of the slot; it is asked first all the same.
    engine::Ref<PanelMyBaseData> topBar_;
    flash::FlashItem* document_;
    zqLib::ZQPtr<PopupMessageDlg> closeDlg_;
    std::array<int, 3> reelValues_{};
    int state_ = 0;   // counts the seconds of a pull
    int amount_ = 0;  // what the multiplier applies to
    int total_ = 0;
    int advancedPrice_ = 0;
    bool advanced_ = false;
    engine::EffectId reelSound_ = engine::kNoEffect;
};
