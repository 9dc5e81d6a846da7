#include "Server/Connection/TOutHandle.h"

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/Director.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Login/LoginScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "Server/Connection/ResetConnect.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Services/LoginSHandleClass.h"

namespace {

constexpr int kConnectionFailedText = 2;
constexpr int kLoginFailedText = 11;
constexpr const char* kDelayedBox = "delayed box";

bool isStartingUp() {
    return TimeoutHandle::isInTitleScene || TimeoutHandle::isInLoginScene;
}

/// The capsule draw is not going to close by itself, and the map takes no touches while it counts as open.
void abandonCapsuleDraw() {
    DataBase::share()->isTurnEggOpen = 0;
}

}  // namespace

void TimeoutDelegate::fail(const char* event) {
    engine::logWarning("timeout action in %s", event);
    actionWhenTimeout();
}

TOutHandle::AccountErrorAnswer TOutHandle::accountErrorAnswer_;

void TOutHandle::cltDelg_actionWhenConnectOK() {
    if (startedFromTitle_) LoginSHandleClass::singleton()->send_versionCheck();
}

void TOutHandle::actionWhenTimeout() {
    engine::logWarning("Connect Error!");
    const auto now = engine::Clock::shared().epochSeconds();
    const auto previous = std::exchange(lastFailure_, now);
    if (previous && now - *previous <= kCalmSeconds)
        engine::Stage::shared().scheduler().once(this, kDelayedBox, kCalmSeconds,
                                                 [this](float) { showBox(); });
    else
        showBox();
}

void TOutHandle::showBox() {
    const std::string text = LanguageTextReader::share()->getConnectMsg(kConnectionFailedText);
    if (isStartingUp())
        ConfirmBox::createByEnsure(text, true, this);
    else
        ConfirmBox::createByYesNo(text, true, this);
    abandonCapsuleDraw();
}

void TOutHandle::click(bool yes) {
    // The title that is showing must start nothing more; the new one takes touches again.
    if (startedFromTitle_) TitleScene::checktouch = true;
    // A scene that was being prepared must not burst in on the next one.
    GotoScene::dropPrexSendScene();
    if (!yes || isStartingUp()) {
        // The title connects without an account, and a server that has restarted knows no token.
        LoginScene::IsLoginOK = false;
        GotoScene::gotoScene(GotoScene::Title);
        return;
    }
    engine::Director::shared().replaceScene(ResetConnect::scene(), GotoScene::kFadeSeconds, engine::kWhite);
}

void TOutHandle::rrCltDelg_actionWhenAccountError(int /*code*/, const zqLib::ZQString& /*firstText*/,
                                                  const zqLib::ZQString& /*secondText*/) {
    engine::logWarning("special state in rrCltDelg_actionWhenAccountError");
    // Every request of a batch is refused on its own; one box is enough.
    if (accountErrorBox_ && accountErrorBox_->getParent()) return;
    const std::string text = LanguageTextReader::share()->getConnectMsg(kLoginFailedText);
    accountErrorBox_ = ConfirmBox::createByEnsure(text, true, &accountErrorAnswer_);
    abandonCapsuleDraw();
}

void TOutHandle::AccountErrorAnswer::click(bool /*yes*/) {
    // Otherwise the log-in would be skipped, and the same account refused again, for ever.
    LoginScene::IsLoginOK = false;
    GotoScene::gotoScene(GotoScene::Title);
}
