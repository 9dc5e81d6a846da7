/*
 * Offers the ways to log in and reports the tapped one as an account kind, then waits for
 * `rec_response` to close the form. The buttons are arranged once, in the constructor, from a
 * value in the data store.
 */
#include "FrontEnd/Account/PopupSelectMLogin.h"

#include "DataBase/DataBase.h"
#include "Screens/Common/DocumentParts.h"
#include "Server/Messages/GameDataHeader.h"
#include "flash/FlashItem.h"

namespace {
// The document has room for three buttons. Fewer move up, to stay in the middle.
constexpr engine::Point kRiseOfOne{0, 10};
constexpr engine::Point kRiseOfFirst{0, 70};
constexpr engine::Point kRiseOfSecond{0, 60};
}  // namespace

PopupSelectMLogin::PopupSelectMLogin() : AccountForm("login_server_3.fl") {
    parts::putWords(frame_, "info_title", "login_way.png");
    setCaption("start", "direct.png", kCaptionOffset);
    arrangeButtons(DataBase::share()->ipDataValue1 != 0);
}

// Moves the buttons relative to where they stand, so a second call would shift them again. With
// both offered, a publisher button at height 100 goes to 170.
void PopupSelectMLogin::arrangeButtons(bool offersPublisher) {
    parts::setShown(frame_, "facebook", false);
    flash::SymbolItem* publisher = frame_->findSymbol("kiv");
    flash::SymbolItem* quickStart = frame_->findSymbol("start");
    if (!publisher || !quickStart) return;

    publisher->setShow(offersPublisher);
    if (offersPublisher) {
        publisher->setPosition(publisher->getPosition() + kRiseOfFirst);
        quickStart->setPosition(quickStart->getPosition() + kRiseOfSecond);
    } else {
        // The hidden publisher button still marks the place: quick start goes 10 above it.
        quickStart->setPosition(publisher->getPosition() + kRiseOfOne);
    }
}

void PopupSelectMLogin::onTap(const std::string& name) {
    if (name == "kiv")
        beginInputWithSelect(account_kind::kPublisher);
    else if (name == "start")
        beginInputWithSelect(account_kind::kQuickStart);
}
