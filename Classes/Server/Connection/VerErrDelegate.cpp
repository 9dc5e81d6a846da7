/*
 * Decides, packet by packet, whether the player may go on. The answer to the title's version check
 * is only stored in `server_`; nothing follows until `rec_verErr` next runs. That compares the
 * versions, and acts on the stored answer only if no check objects and the title is showing. A
 * refusal goes through `stopPlayer`, which records the reason and asks for a box, and `click`
 * reads that reason to choose what happens next.
 */
#include "Server/Connection/VerErrDelegate.h"

#include <algorithm>

#include "BuildSettings.h"
#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "Platform/WZCommon.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Messages/LoginMessages.h"
#include "Toolkit/Popups/GlobalLoading.h"

namespace {

constexpr int kConnectionFailedText = 2;
constexpr int kGameOutdatedText = 13;
constexpr int kDataOutdatedText = 14;
constexpr int kMaintenanceText = 15;

bool isWebAddress(std::string_view text) {
    const auto hasScheme = [&](std::string_view scheme) {
        return text.starts_with(scheme) && text != scheme;
    };
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(text, isBlankOrControl);
}

}  // namespace

VerErrDelegate* VerErrDelegate::singleton(bool destroy) {
    static VerErrDelegate* instance = nullptr;
    if (!destroy && !instance) instance = new VerErrDelegate;
    if (destroy && instance) std::exchange(instance, nullptr)->release();
    return instance;
}

void VerErrDelegate::setInTitle(bool inTitle) {
    inTitle_ = inTitle;
    if (inTitle) server_ = Server::NotAsked;
}

void VerErrDelegate::takeServerState(const std::string& serverState) {
    if (serverState == GM_VerErr::kMaintenance) {
        server_ = Server::UnderMaintenance;
        return;
    }
    // Any text but the maintenance one counts as open, so after an empty or refused address the
    // title still goes on, with the address stored before.
    server_ = Server::Open;
    if (isWebAddress(serverState))
        DataBase::share()->updateAddress = serverState;
    else if (!serverState.empty())
        engine::logWarning("The server's update address is not a web address and was ignored");
}

void VerErrDelegate::takeUnreadableCheck() {
    engine::logWarning("The reply to the version check could not be read");
    server_ = Server::Unreadable;
}

void VerErrDelegate::rec_verErr(const char* gameVersion, const char* dataVersion) {
    const DataBase* store = DataBase::share();
    state_ = State::Clear;
    if (store->gameVersion != gameVersion) {
        engine::logWarning("game ver err, new = %s, now = %s", gameVersion, store->gameVersion.c_str());
        stopPlayer(State::GameOutdated, kGameOutdatedText);
    }
    const int scene = GotoScene::gNowSceneTag;
    const bool aboutToUpdate = scene == GotoScene::Title || scene == GotoScene::Update;
    if (!aboutToUpdate && store->dataVersion != dataVersion) {
        engine::logWarning("data ver err, new = %s, now = %s", dataVersion, store->dataVersion.c_str());
        stopPlayer(State::DataOutdated, kDataOutdatedText);
    }
    // A version box takes precedence over the server's answer. With `NotAsked` none of the
    // branches below applies, and the title keeps waiting.
    if (state_ != State::Clear || !inTitle_) return;

    // The title waits for its version check alone: the reply to an earlier request may never come.
    if (server_ == Server::UnderMaintenance)
        stopPlayer(State::Maintenance, kMaintenanceText);
    else if (server_ == Server::Open)
        leaveTitle();
    else if (server_ == Server::Unreadable)
        stopPlayer(State::UnreadableCheck, kConnectionFailedText);
}

void VerErrDelegate::stopPlayer(State reason, int textID) {
    // Set even if a box is open already: its text stays, but the click follows the newest reason.
    state_ = reason;
    createMsgBox(LanguageTextReader::share()->getConnectMsg(textID));
}

void VerErrDelegate::leaveTitle() {
    TimeoutHandle::isInTitleScene = false;
    // Later packets then fail the title test in `rec_verErr`, so they do not switch the scene
    // again.
    setInTitle(false);
    GlobalLoading::stop();
    GotoScene::gotoScene(GotoScene::Update);
}

void VerErrDelegate::createMsgBox(const std::string& text) {
    if (!box_) box_ = ConfirmBox::createByEnsure(text, true, this);
}

void VerErrDelegate::click(bool /*yes*/) {
    // Must come first, since `createMsgBox` opens nothing while `box_` is set, and the second
    // maintenance notice is asked for below. That notice leaves the state `Clear`, so with no
    // packet in between the second click returns at the next line.
    box_ = nullptr;
    if (state_ == State::Clear) return;
    if (inTitle_) TitleScene::checktouch = false;
    // Until the next check is answered, later packets must not bring the box back.
    if (state_ == State::UnreadableCheck) server_ = Server::NotAsked;
    if (!inTitle_) {
        GotoScene::gotoScene(GotoScene::Title);
    } else if (state_ == State::Maintenance) {
        // The notice is shown a second time, and that one just closes.
        stopPlayer(State::Clear, kMaintenanceText);
    }
    if (state_ == State::GameOutdated) WZCommon::openURLByBrowser(settings::kStorePageAddress, nullptr);
}
