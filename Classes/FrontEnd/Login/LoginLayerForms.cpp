// The log-in layer's forms: how they open and close, and what their buttons do.

#include "DataBase/DataBase.h"
#include "Engine/Actions/Actions.h"
#include "FrontEnd/Account/MemberForms.h"
#include "FrontEnd/Account/PopupLoginNickName.h"
#include "FrontEnd/Account/PopupSelectMLogin.h"
#include "FrontEnd/Account/PopupSelectServer.h"
#include "FrontEnd/Login/LoginLayer.h"
#include "Server/Messages/GameDataHeader.h"
#include "Server/Services/LoginSHandleClass.h"
#include "ZQLib/CommonFunc.h"

namespace {

constexpr int kWebLoginZOrder = 2;

// Each slot has its own timer name, such as "remove form 3" for Register, so one form's removal
// can be called off without touching another's.
std::string removalTimer(LoginLayer::Slot slot) {
    return "remove form " + std::to_string(static_cast<int>(slot));
}

}  // namespace

// Only builds the form and connects its buttons; `openPopup` keeps it in `forms_` and puts it on
// the layer.
AccountForm* LoginLayer::makeForm(Slot slot) {
    switch (slot) {
        case Slot::Chooser:
            return wired(engine::make<PopupSelectMLogin>(), &LoginLayer::popDlgFunSelMLoginAct,
                         &LoginLayer::popDlgFunSelMLoginResult);
        case Slot::Nickname:
            return wired(engine::make<PopupLoginNickName>(), &LoginLayer::popDlgFunNicknameAct,
                         &LoginLayer::popDlgFunNicknameResult);
        case Slot::SignIn: return wired(engine::make<PopupLogin>(), &LoginLayer::popDlgFunLoginAct, nullptr);
        case Slot::Register:
            return wired(engine::make<PopupCreateAccount>(), &LoginLayer::popDlgFunRegisterAct,
                         &LoginLayer::popDlgFunRegisterResult);
        case Slot::Bind:
            return wired(engine::make<PopupBindAccount>(), &LoginLayer::popDlgFunBindAccountAct,
                         &LoginLayer::popDlgFunBindAccountResult);
        // Leaves the switch for the return below, where the server form is made without callbacks.
        case Slot::Server: break;
    }
    return wired(engine::make<PopupSelectServer>(), nullptr, nullptr);
}

// `begin` hears of the form's buttons and `end` of its closing. A null callback gives a null
// delegate, and the form shares the layer's indicator instead of having its own.
AccountForm* LoginLayer::wired(AccountForm* form, FormCallback begin, FormCallback end) {
    const auto delegateFor = [this](FormCallback callback) -> PopupSelectDlg* {
        if (!callback) return nullptr;
        return PopupSelectDlg::create(this,
                                      [this, callback](void*, int choice) { (this->*callback)(choice); });
    };
    form->beginSelectDlg = delegateFor(begin);
    form->endSelectDlg = delegateFor(end);
    form->loading = loading_;
    return form;
}

void LoginLayer::openPopup(Slot slot) {
    // Calls off a removal still pending from `clearPopup`. Otherwise a form closed and reopened
    // within one frame would vanish in the next.
    unschedule(removalTimer(slot));
    // The reference is to the map's own entry, which is null for a new slot, so assigning to it
    // stores the form. A form still held is used again.
    AccountForm*& form = forms_[slot];
    if (!form) form = makeForm(slot);
    CommonFunc::addToParentTop(form, this);
    current_ = slot;

    // These two take values to start with: the member remembered on this device, or the nickname.
    if (slot == Slot::SignIn)
        formIn<PopupLogin>(slot)->open(member_.account, member_.remembersPassword, member_.password);
    else if (slot == Slot::Server)
        formIn<PopupSelectServer>(slot)->open(nickname_, 0);
    else
        form->open();
}

void LoginLayer::clearPopup(Slot slot) {
    scheduleOnce(removalTimer(slot), 0, [this, slot](float) { removePopup(slot); });
}

void LoginLayer::removePopup(Slot slot) {
    auto* form = formIn<AccountForm>(slot);
    // The form may be gone before its timer fires, for instance when a failed log-in has removed
    // it directly.
    if (!form) return;
    // The indicator is needed again, and must not be cleaned up with the form.
    if (loading_->getParent() == form) {
        loading_->removeFromParent(false);
        // The reply is still awaited, so the indicator goes on, now on the layer itself.
        if (state_ == State::AwaitLogin) showLoading(true);
    }
    form->removeFromParent();
    forms_.erase(slot);
    // After `swapPopup` the newer form is already the current one, and it must stay so when the
    // older one goes.
    if (current_ == slot) current_.reset();
}

// The old form stays until the next frame, as the call usually comes from its own button; the new
// one opens over it at once.
void LoginLayer::swapPopup(Slot from, Slot to) {
    clearPopup(from);
    openPopup(to);
}

void LoginLayer::answerChooser(int selection) {
    if (auto* chooser = formIn<PopupSelectMLogin>(Slot::Chooser)) chooser->rec_response(selection);
}

// A delay of zero still puts the work off until the actions next run, so the handler that asked
// for it has returned by then.
void LoginLayer::nextFrame(void (LoginLayer::*work)()) {
    runAction(
        engine::act::sequence({engine::act::delay(0), engine::act::call([this, work] { (this->*work)(); })}));
}

// The button's number is also the kind of account, and is kept for a later `sendNoramlLogin`. All
// three branches end in `answerChooser` with the same number; the social network gets there a
// frame later.
void LoginLayer::popDlgFunSelMLoginAct(int selection) {
    accountKind_ = static_cast<std::int8_t>(selection);
    if (accountKind_ == account_kind::kSocialNetwork)
        virtualCodeSendFBLogin();
    else if (accountKind_ == account_kind::kPublisher)
        sendKIVLogin();
    else
        answerChooser(selection);
}

void LoginLayer::sendKIVLogin() {
    answerChooser(account_kind::kPublisher);
}

// The chooser's removal waits for the next frame. A quick log-in sent from here has entered
// AwaitLogin by then, so `removePopup` carries on the indicator if the chooser held it.
void LoginLayer::popDlgFunSelMLoginResult(int selection) {
    clearPopup(Slot::Chooser);
    if (selection == account_kind::kQuickStart) {
        // The player hears why a stored account is lost before a new one takes its place.
        if (const auto unreadable = storedAccounts::keepUnreadableQuickAccount())
            tellOfUnreadableAccount(*unreadable);
        else
            sendQuickLogin();
    } else if (selection == account_kind::kPublisher) {
        // The page gets this layer as its delegate and reports back through `loginResult`.
        addChild(engine::make<KIVLoginLayer>(KIVLoginLayer::pageAddress(), this), kWebLoginZOrder);
    }
}

void LoginLayer::popDlgFunNicknameAct(int /*selection*/) {
    // The name has to be stored before the state is entered, because `requestPlayer` sends it.
    nickname_ = formIn<PopupLoginNickName>(Slot::Nickname)->getNickName();
    gotoState(State::AwaitPlayer);
}

void LoginLayer::popDlgFunNicknameResult(int /*selection*/) {
    clearPopup(Slot::Nickname);
}

// Any button other than SignIn leads to registration.
void LoginLayer::popDlgFunLoginAct(int selection) {
    if (selection != PopupLogin::SignIn) {
        swapPopup(Slot::SignIn, Slot::Register);
        return;
    }
    const auto* form = formIn<PopupLogin>(Slot::SignIn);
    // The form stays open after this, since `rememberAccount` reads its choice about the password
    // when the reply comes.
    signIn_ = {.account = form->getAccount(), .password = form->getPassward()};
    sendNoramlLogin();
}

// With account binding on, the bind form comes next and no request is sent yet. Otherwise the
// account is requested, and `fun_rec_requestNewAccountOK` logs in with it.
void LoginLayer::popDlgFunRegisterAct(int selection) {
    if (selection != PopupCreateAccount::Confirm) return;
    const auto* form = formIn<PopupCreateAccount>(Slot::Register);
    registration_ = {.account = form->getAccount(), .password = form->getPassward()};
    if (DataBase::share()->isBindAccount())
        swapPopup(Slot::Register, Slot::Bind);
    else
        LoginSHandleClass::singleton()->send_requestNewAccount(registration_.account, registration_.password,
                                                               account_kind::kPublisher);
}

// The error code is looked at only if the form was not cancelled. Without an error nothing opens
// here, as `fun_rec_LoginOK` decides what follows.
void LoginLayer::popDlgFunRegisterResult(int selection) {
    if (selection == PopupCreateAccount::Cancel ||
        formIn<PopupCreateAccount>(Slot::Register)->getErrorCode() != 0)
        swapPopup(Slot::Register, Slot::SignIn);
}

void LoginLayer::popDlgFunBindAccountAct(int selection) {
    if (selection == PopupBindAccount::Confirm) virtualCodeSendRegisterWithBind();
}

void LoginLayer::popDlgFunBindAccountResult(int selection) {
    // Goes back a single step, to registration and not to sign-in.
    if (selection == PopupBindAccount::Cancel) swapPopup(Slot::Bind, Slot::Register);
}

void LoginLayer::virtualCodeSendFBLogin() {
    nextFrame(&LoginLayer::virtualCodeRecFBLogin);
}

void LoginLayer::virtualCodeRecFBLogin() {
    answerChooser(account_kind::kSocialNetwork);
}

void LoginLayer::virtualCodeSendFastLogin() {
    nextFrame(&LoginLayer::virtualCodeRecFastLogin);
}

void LoginLayer::virtualCodeRecFastLogin() {
    answerChooser(account_kind::kQuickStart);
}

void LoginLayer::virtualCodeSendFastLoginNewAccount() {
    nextFrame(&LoginLayer::virtualCodeRecFastLoginNewAccount);
}

void LoginLayer::virtualCodeRecFastLoginNewAccount() {
    registration_.account = registration_.password = "請填上Server給的";
    answerChooser(account_kind::kQuickStart);
    openPopup(Slot::Nickname);
}

void LoginLayer::virtualCodeSendNickName() {
    nextFrame(&LoginLayer::virtualCodeRecNickName);
}

void LoginLayer::virtualCodeRecNickName() {
    // A frame has passed since the request, so the form is looked up again and may be gone.
    if (auto* form = formIn<PopupLoginNickName>(Slot::Nickname)) form->rec_response(0);
}

void LoginLayer::virtualCodeSendRegisterNoBind() {
    nextFrame(&LoginLayer::virtualCodeRecRegisterNoBind);
}

void LoginLayer::virtualCodeRecRegisterNoBind() {
    if (auto* form = formIn<PopupCreateAccount>(Slot::Register))
        form->rec_response(PopupCreateAccount::Confirm, 0);
    // Opened after the registration form has been answered, and also when there was none to
    // answer.
    openPopup(Slot::Nickname);
}

void LoginLayer::virtualCodeSendRegisterWithBind() {
    nextFrame(&LoginLayer::virtualCodeRecRegisterWithBind);
}

void LoginLayer::virtualCodeRecRegisterWithBind() {
    if (auto* form = formIn<PopupBindAccount>(Slot::Bind)) form->rec_response(PopupBindAccount::Confirm, 0);
}
