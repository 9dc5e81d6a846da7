// The log-in layer's accounts: what it keeps of them, and what it tells the player when one is lost, cannot
// be kept, or is replaced.

#include "DataBase/GameDefine.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Account/MemberForms.h"
#include "FrontEnd/Login/LoginLayer.h"
#include "Server/Messages/GameDataHeader.h"
#include "Server/Messages/LoginMessages.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/GlobalLoading.h"

namespace {

/// The information text with the files named in it.
std::string namingFiles(GameDefine::InfoType text, const std::vector<std::string>& paths) {
    // The separator goes before each path but the first, so two paths "a" and "b" read "a, b", and
    // an empty list gives an empty text.
    std::string files;
    for (const std::string& path : paths)
        files += (files.empty() ? "" : ", ") + path;
    return GameDefine::replaceString(GameDefine::getInfoStr(text), "<#files>", files);
}

}  // namespace

// Quick accounts and member accounts are stored by separate calls, and only the quick one can
// return a failure for the player to hear of.
std::optional<UnsavedAccount> LoginLayer::rememberAccount(const GM_Login& reply) {
    if (reply.accountType == account_kind::kQuickStart)
        return storedAccounts::storeQuickAccount(reply.account, reply.password);
    member_.account = reply.account;
    // Without a sign-in form the player has made no choice about the password, so the remembered
    // choice and password stay as they were.
    if (const auto* form = formIn<PopupLogin>(Slot::SignIn)) {
        member_.remembersPassword = form->getIsRememberPwd();
        // With the choice off, the password is emptied before storing, so that one remembered
        // earlier is not written again.
        member_.password = member_.remembersPassword ? reply.password : "";
    }
    storedAccounts::storeLoginData(member_);
    return std::nullopt;
}

// Compares with what the last quick log-in sent. If "q1" was sent, a reply with "q1" is the same
// player and one with "q2" is a replacement; if nothing was stored, the sent account is empty and
// no reply counts as one.
bool LoginLayer::replacesStoredQuickAccount(const GM_Login& reply) const {
    return reply.accountType == account_kind::kQuickStart && !quickAccountSent_.empty() &&
           reply.account != quickAccountSent_;
}

// Each failed retry opens a new box with the new path and reason, so this goes round until the
// account is kept or the player declines. The delegates hold copies of account and password for as
// long as the box waits.
void LoginLayer::tellOfUnsavedAccount(const UnsavedAccount& unsaved, const std::string& account,
                                      const std::string& password, bool asksNickname) {
    auto* const again = PopupMessageDlg::create(this, [this, account, password, asksNickname](void*) {
        if (const auto still = storedAccounts::storeQuickAccountAgain(account, password))
            tellOfUnsavedAccount(*still, account, password, asksNickname);
        else
            goOnAfterLogin(asksNickname);
    });
    auto* const playOn =
        PopupMessageDlg::create(this, [this, asksNickname](void*) { goOnAfterLogin(asksNickname); });
    // Lack of space has a text of its own; the path is filled in first, then the reason.
    const std::string text = GameDefine::replaceString(
        GameDefine::getInfoStr(unsaved.noSpace ? GameDefine::InfoUnsavedNoSpace
                                               : GameDefine::InfoUnsavedCannotWrite),
        "<#files>", unsaved.path);
    PopupConfirm::createStrInfo(this, GameDefine::replaceString(text, "<#reason>", unsaved.reason), again,
                                playOn);
}

void LoginLayer::tellOfReplacedAccount(const std::string& keptAs, std::function<void()> playOn) {
    // The continuation is moved into the delegate, which is called after this method has returned.
    auto* const goOn = PopupMessageDlg::create(this, [playOn = std::move(playOn)](void*) { playOn(); });
    PopupConfirm::createStrInfo(this, namingFiles(GameDefine::InfoReplacedAccountKept, {keptAs}), goOn, goOn);
}

void LoginLayer::tellOfUnkeptReplacedAccount() {
    // The server's new account is not stored, since it would be stored over the one that could not be kept.
    auto* const back = PopupMessageDlg::create(this, [this](void*) { gotoState(State::ChooseWay); });
    PopupConfirm::createStrInfo(
        this, namingFiles(GameDefine::InfoReplacedAccountNotKept, {engine::Settings::shared().filePath()}),
        back, back);
}

void LoginLayer::sendQuickLogin() {
    const StoredAccount quick = storedAccounts::readQuickAccount();
    // Noted before sending, because `replacesStoredQuickAccount` checks the reply against it. It
    // is empty when no account is stored.
    quickAccountSent_ = quick.account;
    // Two indicators run during the wait, this one and the layer's own; success and failure each
    // take down both.
    GlobalLoading::start();
    sendLogin(account_kind::kQuickStart, quick.account, quick.password);
    showLoading(true);
}

void LoginLayer::tellOfUnreadableAccount(const UnreadableAccount& unreadable) {
    using Cause = UnreadableAccount::Cause;
    // Checked before the cause, since with anything left in place no new log-in may follow,
    // whatever went wrong.
    if (!unreadable.leftInPlace.empty()) {
        // A new account would be saved over what could not be read, or not at all.
        auto* const back = PopupMessageDlg::create(this, [this](void*) { gotoState(State::ChooseWay); });
        PopupConfirm::createStrInfo(
            this, namingFiles(GameDefine::InfoUnreadableLeftInPlace, unreadable.leftInPlace), back, back);
        return;
    }
    const auto text = [&unreadable] {
        switch (unreadable.cause) {
            case Cause::DamagedSettings: return GameDefine::InfoLostWithSettings;
            case Cause::MissingKey: return GameDefine::InfoLostWithoutKey;
            case Cause::DamagedKey: return GameDefine::InfoLostWithDamagedKey;
            // This cause leaves the switch for the return below, which also gives the lambda a
            // value on every path.
            case Cause::DamagedPassword: break;
        }
        return GameDefine::InfoLostWithDamagedPassword;
    }();
    auto* const goOn = PopupMessageDlg::create(this, [this](void*) {
        // Runs when the player answers the box, not when it is shown, and before `sendQuickLogin`
        // reads the stored account again.
        storedAccounts::toldOfUnreadableQuickAccount();
        sendQuickLogin();
    });
    PopupConfirm::createStrInfo(this, namingFiles(text, unreadable.keptAs), goOn, goOn);
}
