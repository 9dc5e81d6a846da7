/*
 * Shows the outcome of an event race as a chain of steps. The constructor fills the document and
 * sets four digits rolling; `playShowOrder` gives them the player's place, and after them come the
 * mood, the buttons and a ticket box if a ticket was won. The upgrade check ends the chain, at
 * once without a ticket or when the box closes, except on the tutorial's ticket step, which leaves
 * for the lobby instead. Whatever the next lobby has to know is written to the static fields of
 * `GotoScene` before the scene changes.
 */
#include "Screens/Results/PopupPVPResult.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Events/EventName.h"
#include "Screens/Results/RaceClock.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Labels/StripLabel.h"
#include "flash/FlashItem.h"
#include "flash/SymbolItem.h"

namespace {

// The largest number that four digits can show; place 12345 appears as 9999.
constexpr int kLastPlaceShown = 9999;
constexpr int kPodiumPlaces = 3;
constexpr engine::Color kBehindBoxTint{150, 150, 150};

constexpr int kTicketStep = 36;
constexpr engine::Point kTicketHoleOffset{0, -30};
constexpr engine::Point kTicketHandOffset{238, -163};
constexpr engine::ColorAlpha kClearMask{255, 255, 255, 0};

/// The frames of "animation".
enum Mood { OnPodium = 0, Placed = 1, Lost = 2, Waiting = 3 };

/// From the units up, which is also the order in which they settle.
std::vector<std::string> placeDigits() {
    return {"order4", "order3", "order2", "order1"};
}

}  // namespace

PopupPVPResult* PopupPVPResult::create(int raceID, const GameResultData& result, Node* parent,
                                       PlayerManager* racers, PopupSelectDlg* delegate, bool hasNotice) {
    auto* popup = engine::make<PopupPVPResult>(raceID, result, racers);
    popup->open(parent, delegate, hasNotice);
    return popup;
}

PopupPVPResult::PopupPVPResult(int raceID, const GameResultData& result, const PlayerManager* racers)
    : ResultPopup("iq_result_pvp.fl", result), raceID_(raceID) {
    loadInterface(racers);
}

void PopupPVPResult::loadInterface(const PlayerManager* racers) {
    // An event without a name leaves the text that the document came with.
    if (const std::string name = nameOfEvent(raceID_); !name.empty())
        parts::setText(document(), "countryname", name);
    // A loser's clock reads zero, whatever time was run. Without racers, or without the player
    // among them, the clock is left alone.
    if (const Player* me = racers ? racers->getMe() : nullptr)
        RaceClock::of(result_.isWin ? me->getRunMilliseconds() : 0).show(document());
    parts::setText(document(), "pcoin", result_.isWin ? "1" : "0");
    if (flash::SymbolItem* frame = document()->findSymbol("baseframe")) frame->playWithCount(1);
    for (const std::string& digit : placeDigits()) {
        flash::SymbolItem* rolling = document()->findSymbol(digit);
        if (!rolling) continue;
        rolling->gotoAndStop(0);
        parts::play(rolling, "order_play");
    }
    showMood(Waiting);
}

void PopupPVPResult::showMood(int mood) {
    flash::SymbolItem* animation = document()->findSymbol("animation");
    if (!animation) return;
    animation->gotoAndStop(mood);
    // The frame comes first, because the part to play belongs to it. Parts count from 1 and frames
    // from 0, so `Lost`, frame 2, plays "ani_order3".
    parts::play(animation, "ani_order" + std::to_string(mood + 1));
}

void PopupPVPResult::beginCount() {
    playShowOrder(result_.rank);
}

void PopupPVPResult::playShowOrder(int place) {
    // The capped place is written back because `ccCallFuncShowRewardWin` reads it later to choose
    // the mood, so a caller that passes another place changes the mood as well.
    result_.rank = std::min(place, kLastPlaceShown);
    // A loser's digits all become 0, as does a winner's place below zero.
    int rest = result_.isWin ? std::max(result_.rank, 0) : 0;
    // Each round takes the last digit and drops it. Place 123 puts 3 in "order4", 2 in "order3", 1
    // in "order2" and 0 in "order1", which reads 0123.
    for (const std::string& digit : placeDigits()) {
        parts::put(document()->findSymbol(digit), "ordernum_pos",
                   parts::digits(std::to_string(rest % 10), RaceClock::kUsualStrip));
        rest /= 10;
    }

    // A winner's digits settle one after another and the rewards wait for the callback. A loser
    // has nothing to build up to, so the digits change together and the next step runs in the same
    // call.
    if (result_.isWin) {
        settleInTurn(placeDigits(), [this] { ccCallFuncShowRewardWin(); });
        return;
    }
    for (const std::string& digit : placeDigits())
        ccCallFuncChangePlayNum(digit);
    ccCallFuncShowRewardWin();
}

void PopupPVPResult::ccCallFuncShowRewardWin() {
    // Place 3 still gets `OnPodium`, place 4 gets `Placed`.
    const Mood winnersMood = result_.rank <= kPodiumPlaces ? OnPodium : Placed;
    showMood(result_.isWin ? winnersMood : Lost);
    enableButtons();

    // An area ticket has a handler of its own, since the tutorial may be waiting for it. A nation
    // ticket goes straight on to the upgrade check when its box closes.
    if (result_.ticketKind == GameDefine::ItemAreaTicket) {
        auto* closed = PopupMessageDlg::create(this, &PopupPVPResult::popDlgFunGetAreaTicketOK);
        initTeachUIDataSetting(*openTicketBox("image/get_area_icon.png", "get_area_text.png", closed));
    } else if (result_.ticketKind == GameDefine::ItemNationTicket) {
        openTicketBox("image/get_nationwide_icon.png", "get_nation_text.png",
                      PopupMessageDlg::create(this, &PopupPVPResult::popupCloseAndIfUpgrade));
    } else {
        openIfUpgrade();
    }
}

PopupConfirm* PopupPVPResult::openTicketBox(const std::string& icon, const std::string& words,
                                            PopupMessageDlg* closed) {
    // `closed` is passed twice, so both of the box's ways out lead to the same handler.
    auto* box =
        PopupConfirm::create(this, GameDefine::getWordSprite("title/t_reward.png"),
                             engine::Sprite::create(icon), GameDefine::getWordSprite(words), closed, closed);
    lock(box);
    document()->setColor(kBehindBoxTint);
    return box;
}

void PopupPVPResult::initTeachUIDataSetting(PopupConfirm& box) {
    const engine::Size size = box.getPopupSize();
    // The hole is as large as the box itself, and the mask has alpha 0, so the focus does not
    // darken the screen. The focus is added before the tutorial is started for this layer, as in
    // the point result.
    addTutorialFocus(kTicketStep, FocusType::Rectangle, &box, kTicketHoleOffset, size.width, size.height,
                     true, kTicketHandOffset, kClearMask);
    TutorialInitWithLayerID(VontrelTutorial::LayerEventResult);
}

void PopupPVPResult::popDlgFunGetAreaTicketOK(void* box) {
    // Off the tutorial's step the box closes like the other one. On the step neither the closing
    // nor the upgrade check runs, because the scene change takes over.
    if (getCurrentOnThisLayerTutorialID() != kTicketStep) {
        popupCloseAndIfUpgrade(box);
        return;
    }
    // The tutorial goes on at the race that this ticket is for.
    GotoScene::DefualtPVPType = GameDefine::ItemAreaTicket;
    GotoScene::prePVPRaceID = raceID_;
    GotoScene::isDirectShowTool = false;
    GotoScene::PVPError = GotoScene::kNone;
    GotoScene::gotoScene(GotoScene::EventLobby);
    setFinishIfOnTutorial(kTicketStep);
}

std::string PopupPVPResult::rankUpTimeText() const {
    const RaceClock best = RaceClock::of(result_.bestTime);
    return std::to_string(best.minutes) + ":" + std::to_string(best.seconds) + ":" +
           std::to_string(best.hundredths);
}

void PopupPVPResult::onButton(const std::string& name) {
    if (name == "btn_close") GotoScene::gotoScene(GotoScene::EventLobby);
    if (name == "btn_again") raceAgain();
}

void PopupPVPResult::raceAgain() const {
    const DataBase& store = *DataBase::share();
    // Above zero, `lacking` names the item that is missing; zero or less means that nothing is.
    // The key is looked at only when the ticket suffices, so a missing ticket is reported first.
    int lacking = store.isPVPTicketEnough(raceID_);
    if (lacking <= 0 && store.getActValue() <= 0) lacking = GameDefine::ItemKey;
    const bool mayRace = lacking <= 0;

    GotoScene::prePVPRaceID = raceID_;
    GotoScene::PVPError = lacking;
    GotoScene::isDirectShowTool = mayRace;
    const bool isPointRace = PlaySetting::GameRaceType == PlaySetting::PointRace;
    // The point lobby is reached only from a point race that may start. A refused one goes to the
    // event lobby too, with the missing item in `PVPError`.
    GotoScene::gotoScene(mayRace && isPointRace ? GotoScene::PointLobby : GotoScene::EventLobby);
}
