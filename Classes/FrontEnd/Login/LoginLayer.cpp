/*
 * Drives the log-in as a state machine. `gotoState` does the entry work of a state, and from there
 * connection events, form buttons, server replies and `update` move it on. A log-in leaves through
 * `sendLogin`; its success leads, by way of any messages and the nickname form, to the request for
 * the player's record, whose reply asks for the invitations, whose reply ends the log-in.
 * Connection, log-in and record replies come through the parent, while the invitations come
 * straight to the layer, which makes itself their delegate.
 */
#include "FrontEnd/Login/LoginLayer.h"

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "FrontEnd/Account/MemberForms.h"
#include "FrontEnd/GotoScene.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ServerClientConvert.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/GlobalLoading.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/JavaMD5.h"

namespace {

constexpr int kServerBoxZOrder = 99;
constexpr int kServerBoxTag = 999;

using namespace connection_complaint;

void giveUpConnection(ConnectionComplaint complaint) {
    GlobalLoading::stop();
    complaint.show();
    PowerClientClass::share()->rr_disconnect(false);
}

}  // namespace

// The layer updates from the start, but `update` has nothing to do while the state is still
// Closed.
LoginLayer::LoginLayer() : loading_(PopupLoading::create(this)) {
    Node::setVisible(false);
    scheduleUpdate();
}

LoginLayer::~LoginLayer() = default;

// The parent has to be in place before the state is entered, because UseRealServer leads at once
// to `listenThroughParent`, which looks at the parent.
void LoginLayer::open(Node* parent, PopupMessageDlg* closed) {
    closed_ = closed;
    CommonFunc::addToParentTop(this, parent);
    setVisible(true);
    gotoState(State::UseRealServer);
}

void LoginLayer::close() {
    // The pointer is emptied before the call, so a second `close`, even one made from inside the
    // callback, does not run it again.
    if (const auto closed = std::exchange(closed_, nullptr)) closed->exeClose(this);
    setVisible(false);
}

void LoginLayer::gotoState(State state) {
    switch (state) {
        case State::UseRealServer: useServer(PowerClientClass::kRealServer); break;
        case State::UseFakeServer: useServer(PowerClientClass::kFakeServer); break;
        case State::AskWhichServer: askWhichServer(); break;
        case State::RequestConnect: listenThroughParent(); break;
        case State::ChooseWay:
            engine::logInfo("begin FW_LOGIN_OPR");
            openPopup(Slot::Chooser);
            engine::logInfo("end FW_LOGIN_OPR");
            break;
        case State::AwaitPlayer: requestPlayer(); break;
        // Connected, AwaitLogin, Done and Closed need no entry work: the first and third are
        // picked up by `update`, AwaitLogin waits for a reply, and Closed rests.
        default: break;
    }
    // For example, UseRealServer enters RequestConnect through `useServer`, which stores
    // RequestConnect; back here it is overwritten, and the layer is left in UseRealServer.
    state_ = state;
}

void LoginLayer::update(float /*dt*/) {
    if (state_ == State::Connected) {
        member_ = storedAccounts::readLoginData();
        gotoState(State::ChooseWay);
    } else if (state_ == State::Done) {
        // The callback runs while the state is still Done. Closed then keeps the next frame from
        // closing the layer a second time.
        close();
        gotoState(State::Closed);
    }
}

void LoginLayer::useServer(std::int8_t type) {
    PowerClientClass::ConnectServerType = type;
    gotoState(State::RequestConnect);
}

void LoginLayer::askWhichServer() {
    auto* box = engine::make<MsgBox>(
        "選擇伺服器", "請問確定要使用真伺服器嗎？(選No會使用假的，但並不會有資訊儲存,且不需輸入帳密)", this);
    addChild(box, kServerBoxZOrder, kServerBoxTag);
    CommonFunc::setWorldPosition(box, engine::Stage::shared().size().center());
}

// Here no outer `gotoState` is running, so the state stays at RequestConnect after the choice.
void LoginLayer::actionWhenClick(bool realServer) {
    useServer(realServer ? PowerClientClass::kRealServer : PowerClientClass::kFakeServer);
}

// Only registers the parent for replies; no request is sent from here. A parent that lacks one of
// the interfaces gives a null cast, and that service keeps the delegate it has.
void LoginLayer::listenThroughParent() {
    engine::logInfo("begin FW_REQUEST_CONNECT");
    if (auto* listener = dynamic_cast<PlayerServerHandleDelegate*>(getParent()))
        PlayerServerClass::singleton()->setDelegate(listener);
    if (auto* listener = dynamic_cast<LoginDelegate*>(getParent()))
        LoginSHandleClass::singleton()->setDelegate(listener);
    engine::logInfo("end FW_REQUEST_CONNECT");
}

void LoginLayer::showLoading(bool shown) {
    if (shown)
        loading_->start(this, nullptr);
    else
        loading_->close();
}

void LoginLayer::fun_cltDelg_actionWhenConnectOK() {
    engine::logInfo("連線成功！！");
    // Only marks the state. The next `update` reads the remembered member and opens the chooser.
    gotoState(State::Connected);
}

// Unlike the two failures below, a timeout also goes to the log-in scene.
void LoginLayer::fun_cltDelg_actoinWhenConnectTimeout() {
    GotoScene::gotoScene(GotoScene::Login);
    giveUpConnection(kNoAnswer);
}

void LoginLayer::fun_cltDelg_actionWhenInternetMaybeErr() {
    giveUpConnection(kNoNetwork);
}

void LoginLayer::fun_cltDelg_actionWhenDisconnect() {
    giveUpConnection(kNoAnswer);
}

// AwaitLogin is more than a label: while it lasts, `removePopup` puts the indicator back on the
// layer if the form being removed held it.
void LoginLayer::sendLogin(std::int8_t kind, const std::string& account, const std::string& password,
                           const std::string& openIDType, const std::string& openID) {
    LoginSHandleClass::singleton()->send_login(kind, account, password, openIDType, openID);
    gotoState(State::AwaitLogin);
}

void LoginLayer::sendNoramlLogin() {
    sendLogin(accountKind_, signIn_.account, signIn_.password);
}

// Takes the outcome of the publisher's page. A verified member is logged in with the member id in
// the password field and an empty account; any other outcome reopens the chooser, and all but a
// cancellation add a message.
void LoginLayer::loginResult(const std::string& result, const std::string& memberID,
                             const std::string& openIDType, const std::string& openID) {
    if (result == KIVLoginLayer::kVerified) {
        GlobalLoading::start();
        // The two ids are what the member logs in with, so they stay out of the log.
        sendLogin(account_kind::kPublisher, "", memberID, openIDType, openID);
        showLoading(true);
        engine::logInfo("[登入成功] OpedID Type = %s", openIDType.c_str());
        return;
    }
    openPopup(Slot::Chooser);
    if (result == KIVLoginLayer::kCancelled) {
        engine::logInfo("[取消登入]");
        return;
    }
    PopupConfirm::createStrInfo(this, "登入發生錯誤，請重新登入。", nullptr, nullptr);
    engine::logWarning("[登入發生驗證錯誤]");
}

// Logs in at once with the account just made. Being static, it goes to the service directly and
// leaves the layer's state as it is.
void LoginLayer::fun_rec_requestNewAccountOK(int accountKind, const char* account, const char* password) {
    engine::logInfo("創建新帳號成功【%s】", account);
    LoginSHandleClass::singleton()->send_login(static_cast<std::int8_t>(accountKind), account, password, "",
                                               "");
}

// Messages are chained through `playOn`: a player whose old account was replaced and whose new one
// could not be saved reads of the first, then of the second, and only then goes on to the nickname
// or the record.
void LoginLayer::fun_rec_LoginOK(const GM_Login& reply) {
    GlobalLoading::stop();
    showLoading(false);
    PowerClientClass::share()->setUserUID(reply.userUID);
    // The server made a new player in place of the one stored here, which is kept before it is stored over.
    std::optional<std::string> replacedKeptAs;
    if (replacesStoredQuickAccount(reply)) {
        replacedKeptAs = storedAccounts::keepReplacedQuickAccount();
        if (!replacedKeptAs) {
            tellOfUnkeptReplacedAccount();
            return;
        }
    }
    const auto unsaved = rememberAccount(reply);
    if (auto* form = formIn<PopupCreateAccount>(Slot::Register))
        form->rec_response(PopupCreateAccount::Confirm, 0);

    // The player hears of each before playing on, and that the next start will not know an unsaved account.
    const bool asksNickname = reply.loginType == 0;
    // Account and password are captured as copies, because a message box may call this long after
    // `reply` is gone.
    auto playOn = [this, unsaved, account = reply.account, password = reply.password, asksNickname] {
        if (unsaved)
            tellOfUnsavedAccount(*unsaved, account, password, asksNickname);
        else
            goOnAfterLogin(asksNickname);
    };
    if (replacedKeptAs)
        tellOfReplacedAccount(*replacedKeptAs, std::move(playOn));
    else
        playOn();
}

// Both paths meet in AwaitPlayer: a known player enters it now, a new one when the nickname form's
// button is pressed.
void LoginLayer::goOnAfterLogin(bool asksNickname) {
    if (asksNickname)
        openPopup(Slot::Nickname);
    else
        gotoState(State::AwaitPlayer);
}

void LoginLayer::fun_rec_LoginFailed(int /*result*/) {
    GlobalLoading::stop();
    kLoginRefused.show();
    // A form that was waiting for this reply would stay behind the chooser, locked.
    if (current_) removePopup(*current_);
    gotoState(State::ChooseWay);
    // Forgets the chooser just opened, so that another failure does not remove it as a waiting
    // form.
    recPopup(0);
    // Comes last, since removing a form that held the indicator starts it again while the state is
    // still AwaitLogin.
    showLoading(false);
}

void LoginLayer::requestPlayer() {
    engine::logInfo("start initData");
    TimeoutHandle::startListen(nullptr);
    getMessageHandle::singleton()->setDelegate(this);
    getMessageHandle::singleton()->send_getMessage();
    // The nickname is empty unless the nickname form has been answered in this layer.
    PlayerServerClass::singleton()->send_InitPlayerData(true, nickname_, "");
    showLoading(true);
}

// Stores the record before asking for the invitations. The log-in is not over until that second
// reply is in.
void LoginLayer::fun_rec_InitPlayerDataOK(const GM_InitData& reply) {
    showLoading(false);
    engine::logInfo("server 傳來[InitPlayerDataOK]新訊息");
    PlayerData record;
    ServerClientConvert::initPlayerData_s2c(&reply, &record);
    record.print();
    DataBase::share()->setPlayerData(record);

    Friend_Invite::singleton()->setDelegate(this);
    Friend_Invite::singleton()->send_Friend_Invite(GM_FriendInvite::kAskState, 0);
}

// A reply of another mode leaves the stored invitations alone, but ends the log-in just the same.
void LoginLayer::rec_Friend_Invite(int mode, int /*modeValue*/, const std::vector<GameSetData>& rewards,
                                   int value1, int value2, int value3, int value4, int value5, int value6,
                                   bool flag) {
    DataBase& store = *DataBase::share();
    if (mode == GM_FriendInvite::kAskState) {
        store.inviteList = rewards;
        store.inviteValues = {value1, value2, value3, value4, value5, value6};
        store.inviteFlag = flag;
    }
    engine::logInfo("DataGetter->invite_list = %zu", store.inviteList.size());
    recPopup(0);
    // The layer closes in the next `update`, so the parent's callback does not run inside this
    // reply.
    gotoState(State::Done);
}

// Every field is followed by an underscore, the last one too: "1", "2", "3" and "4" are hashed as
// "1_2_3_4_". The result is the ten characters of the digest from index 6 to 15.
std::string LoginLayer::getRegisterSign(const std::string& a, const std::string& b, const std::string& c,
                                        const std::string& d) {
    constexpr std::size_t kFrom = 6;
    constexpr std::size_t kLength = 10;
    return JavaMD5::EncryptMD5str(a + "_" + b + "_" + c + "_" + d + "_").substr(kFrom, kLength);
}
