#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/GameScene/GameResultData.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

/// What the results of a point race and of an event race have in common.
///
/// The document pops in, its rolling digits settle one by one, and only then do the buttons work. After that
/// come the level-up, best-record and rank-up pop-ups that the result asks for, in this order. A result is
/// left only through the scene switch.
class ResultPopup : public TutorialLayer, public flash::PlayListener, public LockClass {
public:
    const GameResultData& getResult() const { return result_; }

    void onEnter() override;
    void finalEnd(flash::MySpriteBatchNode* timeline) override;
    using TutorialLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) final;

protected:
    ResultPopup(const std::string& file, const GameResultData& result);

    /// Joins the parent. With `hasNotice`, a box tells of the bonus in the mailbox.
    void open(Node* parent, PopupSelectDlg* delegate, bool hasNotice);

    /// The document has popped in.
    virtual void beginCount() = 0;
    virtual void onButton(const std::string& name) = 0;
    /// The player's time as the rank-up pop-up is to show it.
    virtual std::string rankUpTimeText() const = 0;

    /// Settles these rolling digits one after another, and then calls `done`.
    void settleInTurn(const std::vector<std::string>& digits, std::function<void()> done);
    /// Stops a rolling digit on its label.
    void callFuncNDChangePlayNum(const std::string& digit);
    void enableButtons() { buttonsWork_ = true; }

    /// Opens the next pop-up that the result still asks for, if there is one.
    void openIfUpgrade();
    void popupCloseAndIfUpgrade(void* popup);

    flash::FlashItem* document() const { return document_; }

    GameResultData result_;

private:
    Node* openNextFollowUp();
    void popDlgFunCommonClose(void* popup) { unLock(popup); }
    void popupCommonClose(void* popup);
    void popDlgFunNewRecordResult(void* popup, int /*selection*/) { popupCloseAndIfUpgrade(popup); }

    flash::FlashItem* document_;
    zqLib::ZQPtr<PopupSelectDlg> delegate_;  // never called: racing again goes through a lobby
    bool buttonsWork_ = false;
};
