#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/Scene/Layer.h"
#include "FrontEnd/Login/StoredAccounts.h"
#include "Server/Services/Friend_Invite.h"
#include "Server/Services/getMessageHandle.h"
#include "Toolkit/Boxes/MsgBox.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "WzSDK/KIVLoginLayer/KIVLoginLayer.h"

class AccountForm;
class GM_InitData;
class GM_Login;

/// Gets the player logged in: offers the ways to do it, keeps the account, asks a new player for a nickname,
/// fetches the player's record and the invitations, and closes.
///
/// Its parent listens to the log-in and player services, and passes their replies on to the `fun_`
/// operations.
class LoginLayer : public engine::Layer,
                   public MsgBoxDelegate,
                   public KIVLoginLayerDelg,
                   public getMessageHandleDlg,
                   public Friend_InviteHandleDlg {
public:
    /// The first two are for developers, and the game enters neither.
    enum class State {
        UseFakeServer,
        AskWhichServer,
        RequestConnect,
        Connected,
        ChooseWay,
        AwaitLogin,
        AwaitPlayer,
        Done,
        Closed,
        UseRealServer,
    };
    /// The game opens only the chooser and the nickname form.
    enum class Slot { Chooser, SignIn, Server, Register, Nickname, Bind };

    static LoginLayer* create() { return engine::make<LoginLayer>(); }

    LoginLayer();
    ~LoginLayer() override;

    void open(Node* parent, PopupMessageDlg* closed);
    /// Only hides the layer.
    void close();

    /// The state is stored after its entry work, so one that enters another still ends up as itself.
    void gotoState(State state);
    State getState() const { return state_; }
    void update(float dt) override;

    void openPopup(Slot slot);
    /// In the next frame, so that a form may ask for it from its own touch handler.
    void clearPopup(Slot slot);
    /// Forgets which form was opened last.
    void recPopup(int /*result*/) { current_.reset(); }
    void showLoading(bool shown);

    /// Logs in with what the member has typed into the sign-in form.
    void sendNoramlLogin();
    /// Closes the chooser in favour of the publisher's web page.
    void sendKIVLogin();

    // From the parent.
    void fun_cltDelg_actionWhenConnectOK();
    static void fun_cltDelg_actoinWhenConnectTimeout();
    static void fun_cltDelg_actionWhenInternetMaybeErr();
    static void fun_cltDelg_actionWhenDisconnect();
    static void fun_rec_requestNewAccountOK(int accountKind, const char* account, const char* password);
    void fun_rec_LoginOK(const GM_Login& reply);
    void fun_rec_LoginFailed(int result);
    void fun_rec_InitPlayerDataOK(const GM_InitData& reply);

    void actionWhenClick(bool realServer) override;
    void loginResult(const std::string& result, const std::string& memberID, const std::string& openIDType,
                     const std::string& openID) override;
    void rec_Friend_Invite(int mode, int modeValue, const std::vector<GameSetData>& rewards, int value1,
                           int value2, int value3, int value4, int value5, int value6, bool flag) override;

    // For trying the forms without a server: each answers one in the next frame, in the server's place.
    void virtualCodeSendFBLogin();
    void virtualCodeSendFastLogin();
    void virtualCodeSendFastLoginNewAccount();
    void virtualCodeSendNickName();
    void virtualCodeSendRegisterNoBind();
    void virtualCodeSendRegisterWithBind();

    /// The member platform's signature over four fields.
    static std::string getRegisterSign(const std::string& a, const std::string& b, const std::string& c,
                                       const std::string& d);

private:
    using FormCallback = void (LoginLayer::*)(int selection);

    void useServer(std::int8_t type);
    void askWhichServer();
    void listenThroughParent();
    void sendLogin(std::int8_t kind, const std::string& account, const std::string& password,
                   const std::string& openIDType = {}, const std::string& openID = {});
    /// Nothing when the account is kept.
    std::optional<UnsavedAccount> rememberAccount(const GM_Login& reply);
    /// The server did not know the quick account that was stored and sent, and made a new player instead.
    bool replacesStoredQuickAccount(const GM_Login& reply) const;
    /// Either button plays on with the new account.
    void tellOfReplacedAccount(const std::string& keptAs, std::function<void()> playOn);
    /// Either button leads back to the chooser, with the stored account as it was.
    void tellOfUnkeptReplacedAccount();
    /// Yes tries to keep it again; no plays on with the account as it is.
    void tellOfUnsavedAccount(const UnsavedAccount& unsaved, const std::string& account,
                              const std::string& password, bool asksNickname);
    /// The nickname form for a new player, else the player's record.
    void goOnAfterLogin(bool asksNickname);
    /// With the stored quick account, or for a new one when there is none.
    void sendQuickLogin();
    /// Either button then logs in for a new account, or, when something could not be kept aside, leads back
    /// to the chooser.
    void tellOfUnreadableAccount(const UnreadableAccount& unreadable);
    void requestPlayer();

    AccountForm* makeForm(Slot slot);
    AccountForm* wired(AccountForm* form, FormCallback begin, FormCallback end);
    /// Null while that slot is empty.
    template <class Form>
    Form* formIn(Slot slot) const {
        const auto found = forms_.find(slot);
        return found == forms_.end() ? nullptr : static_cast<Form*>(found->second);
    }
    void removePopup(Slot slot);
    void swapPopup(Slot from, Slot to);
    void answerChooser(int selection);
    void nextFrame(void (LoginLayer::*work)());

    // "Act" hears of a form's button, and "Result" of its closing.
    void popDlgFunSelMLoginAct(int selection);
    void popDlgFunSelMLoginResult(int selection);
    void popDlgFunNicknameAct(int selection);
    void popDlgFunNicknameResult(int selection);
    void popDlgFunLoginAct(int selection);
    void popDlgFunRegisterAct(int selection);
    void popDlgFunRegisterResult(int selection);
    void popDlgFunBindAccountAct(int selection);
    void popDlgFunBindAccountResult(int selection);

    void virtualCodeRecFBLogin();
    void virtualCodeRecFastLogin();
    void virtualCodeRecFastLoginNewAccount();
    void virtualCodeRecNickName();
    void virtualCodeRecRegisterNoBind();
    void virtualCodeRecRegisterWithBind();

    State state_ = State::Closed;
    std::int8_t accountKind_ = 0;
    StoredAccount member_;  // as remembered on this device
    StoredAccount signIn_;
    StoredAccount registration_;
    std::string nickname_;
    std::string quickAccountSent_;        // by the last quick log-in, as it was stored
    std::map<Slot, AccountForm*> forms_;  // children
    std::optional<Slot> current_;
    zqLib::ZQPtr<PopupLoading> loading_;  // shared with the forms, among which it moves
    zqLib::ZQPtr<PopupMessageDlg> closed_;
};
