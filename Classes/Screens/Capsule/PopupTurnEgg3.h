#pragma once

#include <array>

#include "Engine/Audio/AudioDevice.h"
#include "Platform/Social/FBDelegate.h"
#include "Server/Services/TurnEggServerClass.h"
#include "Toolkit/Popups/PopupTemplateIO.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

/// The capsule draw: three eggs on a carousel, of which the one in front gives a random car part.
///
/// A screen makes one, keeps it (as a child or in a `ZQPtr`), and opens it as often as it likes. Opening
/// locks the screen; the screen unlocks itself with the sender when its delegate hears `Closed`, or leaves
/// that to the pop-up, which does it right afterwards.
class PopupTurnEgg3 : public PopupTemplateIO,
                      public flash::PlayListener,
                      public TurnEggServerHandleDlg,
                      public TutorialLayerDelegate,
                      public FBDelegate {
public:
    /// What the opener's delegate hears. After the first two, the money has changed. The garage also knows
    /// `ClosedToEquip`, which no button of the card reports.
    enum Report : int { GeneralDrawn = 0, AdvancedDrawn = 1, ClosedToEquip = 2, Closed = 3, CardClosed = 99 };

    static constexpr int kNone = -1;

    /// A scene with nothing but the pop-up.
    static engine::Node* scene();

    PopupTurnEgg3();
    ~PopupTurnEgg3() override;

    /// Shows it above the parent's children. The lock and the delegate may be null.
    void open(Node* parent, LockClass* openerLock, PopupSelectDlg* delegate);
    void endInputAndClosePopupWithSelect(int index) override;

    /// The part drawn last.
    int getItemType() const { return itemType_; }
    int getItemID() const { return itemID_; }

    /// The part type of the egg in front.
    int getSelectDressType() const;
    /// These bring the left and the right egg to the front.
    void leftPage();
    void rightPage();
    bool isMoveEgg() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    using SymbolActionListener::touchedBegin;
    using SymbolActionListener::touchedEnd;
    bool touchedBegin(Node* node, const engine::Touch& touch) override;
    void touchedBegin(flash::MySpriteBatchNode* part) override;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;
    void finalEnd(flash::MySpriteBatchNode* timeline) override;
    void rec_TurnEgg(int mode, int partType, const std::vector<std::int16_t>& partIDs,
                     const std::vector<float>& attrValues, std::int8_t moneyType, int cost, int level,
                     float rate1, float rate2) override;
    void dlgFuncOfFinishTutorial(int step) override;
    void PostMyWall(int /*result*/) override {}

private:
    class Egg;

    enum class State { Idle, Waiting, ResultKnown };

    enum Step { kStepIntroduction = 19, kStepFreeDraw = 20, kStepCloseCard = 21 };

    /// One of the two draws on offer.
    struct Offer {
        int capsuleID = 0;
        int moneyType = 0;
        int price = 0;  ///< as shown
    };

    void initPopupDlg();
    void loadInterface();
    void showPrices();
    void setUpDrawTutorial();
    void listenToTouches();
    void matchEggListeners();
    void updateTopBar();
    void close();
    Egg* frontEgg() const;
    bool isBusy() const;
    bool isFreeDraw() const;
    const Offer& offer() const { return advanced_ ? advancedOffer_ : generalOffer_; }

    void openShop(int page);
    void PopNoMoney_Crose(void* popup);
    bool checkMoney();
    void startTurn(bool advanced, bool ask);
    void popupTurnYes(void* question);
    void popupTurnNo(void* question) { unLock(question); }
    void runTurnEgg();
    void thisTurnEggBegin(void* sender, int selection);
    void recTurnResult(int type, int id);
    void giveUpDraw();
    void stopShakeSound();

    void playShowEgg();
    void setUpCardTutorial();
    void dismissCard(bool again);
    void ccFuncCallEndShowItem(bool again);

    static constexpr float m_miniScale = 0.5F;            // of the eggs at the sides
    static inline std::array<engine::Point, 3> m_eggPos;  // by `Egg::Place`

    zqLib::ZQPtr<PopupMessageDlg> priceAccepted_;
    zqLib::ZQPtr<PopupMessageDlg> priceDeclined_;
    zqLib::ZQPtr<PopupMessageDlg> shopClosed_;
    zqLib::ZQPtr<PopupConfirmDlg> noMoneyClosed_;

    std::array<engine::Ref<Egg>, 3> eggs_;  // by part type
    engine::WeakRef<flash::FlashItem> card_;
    TutorialLayer* drawTutorial_ = nullptr;
    engine::Ref<TutorialLayer> cardTutorial_;
    LockClass* openerLock_ = nullptr;

    Offer generalOffer_;
    Offer advancedOffer_;
    State state_ = State::Idle;
    bool advanced_ = false;
    bool cardIsReady_ = false;
    bool closeRequested_ = false;
    int itemType_ = kNone;
    int itemID_ = kNone;
    int itemLevel_ = 0;
    engine::EffectId shakeSound_ = engine::kNoEffect;
};
