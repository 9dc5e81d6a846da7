/*
 * Builds the race display from a flash document and keeps its numbers, gauges and notices in step
 * with one racer. createFlash looks up the symbols and stores pointers to them, which the update
 * methods use without a check, so it has to run first. After that, update passes speed, fuel,
 * goal, round time and money on to one helper each, while the clock is fed separately through
 * updateTime. The warning effects have no timer of their own: they advance one step per call.
 */
#include "Game/GameScene/Hud/PanelGameInfo.h"

#include <algorithm>
#include <cmath>

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Game/GameScene/Hud/GameProgressTimer.h"
#include "Game/GameScene/Racers/Player.h"
#include "Server/Records/GameSetData.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

using engine::Point;

namespace {

constexpr engine::ColorAlpha kOilColor{15, 170, 196, 255};
constexpr engine::ColorAlpha kRoundColor{255, 198, 0, 255};
constexpr engine::ColorAlpha kAlarmColor{238, 0, 0, 255};
constexpr engine::ColorAlpha kAlarmFlashColor{255, 255, 255, 255};

// A full gauge is half a circle. The round's has a little more, so that it starts out looking full.
constexpr int kFullOil = 50;
constexpr int kFullRound = 51;
constexpr float kLowOil = 20;  // percent
constexpr float kLowRound = 25;
// At or below this percentage the oil notice is hidden, while the round notice stops blinking and
// stays on.
constexpr float kAllButEmpty = 2;

constexpr Point kOilBarPlace{0, 157};
constexpr int kOilBarZ = 100;
constexpr Point kRoundBarPlace{-7, 0};
constexpr Point kDashboardFromNotice{-4, 55};
constexpr float kDigitScale = 0.8F;
constexpr float kMapScale = 0.7F;

// Cuts one icon out of a strip of four equal ones. A goal that is not tested for here gets the
// first. With a picture 200 wide, each icon is 50 wide and FuelPieces starts at x = 100.
engine::Sprite* createGoalIcon(int goal) {
    constexpr int kIcons = 4;
    int strip = 0;
    if (goal == GameCondition::TurnPieces) strip = 1;
    if (goal == GameCondition::FuelPieces) strip = 2;
    if (goal == GameCondition::SpeedPieces) strip = 3;

    engine::Sprite* icon = engine::Sprite::create("image/donuticon.png");
    const engine::Size whole = icon->getContentSize();
    const float width = whole.width / kIcons;
    icon->setTextureRect({width * static_cast<float>(strip), 0, width, whole.height});
    return icon;
}

// The text is compared first, so calls that repeat the same number leave the field untouched.
void showNumber(flash::TextItem* field, long long number) {
    if (const std::string text = std::to_string(number); field->getString() != text) field->setString(text);
}

void showDigits(NumberLabel* label, const std::string& digits) {
    if (label->getString() != digits) label->setNumber(digits);
}

}  // namespace

void PanelGameInfo::Gauge::create(const std::string& picture, engine::ColorAlpha usual) {
    usualColor = usual;
    bar = engine::make<GameProgressTimer>(engine::Sprite::create(picture));
    bar->setRotation(-90);
    show(kFullOil, false);
}

void PanelGameInfo::Gauge::show(int percentage, bool isLow) {
    bar->setPercentage(static_cast<float>(percentage));
    // barColor returns the colour forced by the previous call, so a low gauge alternates red,
    // white, red on successive calls. An additional call within a frame would shift that rhythm.
    if (isLow)
        bar->forceColor(bar->barColor() == kAlarmColor ? kAlarmFlashColor : kAlarmColor);
    else
        bar->forceColor(usualColor);
}

flash::FlashItem* PanelGameInfo::createFlash() {
    document_ = flash::FlashItem::createItemFromApp("gui", "ingame.fl");
    document_->stop();
    // These stay hidden until something calls for them. The lookup is not checked, so each name
    // must exist in the document.
    for (const char* name : {"bar_combo", "bar_round", "num_item1", "round_notice", "oil_notice", "miss"})
        document_->findSymbol(name)->setShow(false);

    speedText_ = document_->findTextItem("num_speed");
    moneyText_ = document_->findTextItem("num_cookie");
    goalHolder_ = document_->findSymbol("num_item1");
    goalIconHolder_ = document_->findSymbol("item1");
    roundNotice_ = document_->findSymbol("round_notice");
    oilNotice_ = document_->findSymbol("oil_notice");
    showNumber(speedText_, 0);
    showNumber(moneyText_, 0);

    minutes_ = addDigits("min", "timenum.png");
    seconds_ = addDigits("sec", "timenum.png");
    // This has to come before the round bar is added to the same symbol, because addDigits goes
    // through fill, which removes all the children of its holder.
    goalLeft_ = addDigits("num_item1", "targetnum.png");
    goalLeft_->setPosition(kRoundBarPlace);

    roundTime_.create("image/roundtimebar.png", kRoundColor);
    roundTime_.bar->setPosition(kRoundBarPlace);
    // As a child of the goal's symbol, the round bar is shown and hidden together with the goal.
    goalHolder_->addChild(roundTime_.bar);
    oil_.create("image/oilbar.png", kOilColor);
    oil_.bar->setPosition(kOilBarPlace);
    document_->addChild(oil_.bar, kOilBarZ);
    return document_;
}

NumberLabel* PanelGameInfo::addDigits(const std::string& holder, const std::string& strip) {
    NumberLabel* label = NumberLabel::create("00", "image", strip, 10);
    label->setScale(kDigitScale);
    fill(holder, label);
    return label;
}

// Empties the holder before adding the content, so a holder has room for one node at a time.
// Anything that must share it has to be added afterwards.
flash::SymbolItem* PanelGameInfo::fill(const std::string& holder, engine::Node* content) {
    flash::SymbolItem* symbol = document_->findSymbol(holder);
    symbol->removeAllChildren();
    symbol->addChild(content);
    return symbol;
}

void PanelGameInfo::addMap(engine::Node* map) {
    // The scale is set on the window and not on the map, so it applies to each map put there and
    // does not build up when one replaces another.
    fill("racepath_pos", map)->setScale(kMapScale);
}

void PanelGameInfo::addBoard(engine::Node* board) {
    fill("board_pos", board);
}

void PanelGameInfo::addRace(engine::Node* view) {
    const engine::Size size = fill("racebg_pos", view)->getContentSize();
    engine::logInfo("sz:(%f,%f)", size.width, size.height);
}

void PanelGameInfo::update(float /*dt*/, const Player& racer) {
    // A negative speed shows as 0, and fractions are dropped: 87.9 shows 87.
    showNumber(speedText_, static_cast<int>(std::max(racer.getSpeed(), 0.0F)));
    setOil(racer.getOil(), racer.getCarMaxOil());
    updateRoundCond(racer);
    setRoundTime(racer.getCurrentRoundTime(), racer.getRoundAllTime());
    updateMoney(racer.getGameMoney());
}

void PanelGameInfo::updateTime(std::int64_t milliseconds) {
    const auto part = [milliseconds](int type) {
        return CommonFunc::getTimeFormatStr(CommonFunc::getTimeWithType(type, milliseconds));
    };
    showDigits(minutes_, part(CommonFunc::Minutes));
    showDigits(seconds_, part(CommonFunc::Seconds));
}

// Fuel 15 of 100 fills 7 of the bar's 50, counts as low and shows the notice. Fuel 1 of 100 is
// still low, but the notice goes away. A maximum of 0 is treated as an empty tank, which avoids
// the division.
void PanelGameInfo::setOil(float fuel, float maximum) {
    const float share = maximum > 0 ? fuel / maximum : 0;
    const bool isLow = share * 100 <= kLowOil;
    oil_.show(static_cast<int>(share * kFullOil), isLow);
    oilNotice_->setShow(isLow && share * 100 > kAllButEmpty);
}

void PanelGameInfo::setRoundTime(float seconds, float total) {
    const bool isTimed = total >= 1;
    // Time beyond the total counts as the total, so the share never drops below 0. With 30 of 40
    // seconds gone it is 0.25, which is just low and fills 12 of 51.
    const float left = isTimed ? (total - std::min(seconds, total)) / total : 0;
    const bool isLow = left * 100 <= kLowRound;
    roundTime_.show(isTimed ? static_cast<int>(left * kFullRound) : kFullRound, isLow);
    // While time is low the notice flips on each call, based on whether it is showing now. In the
    // last two percent it stays on.
    roundNotice_->setShow(isLow && (left * 100 <= kAllButEmpty || !roundNotice_->isShow()));
}

void PanelGameInfo::updateRoundCond(const Player& racer) {
    const int goal = racer.getRoundConditionAtIndex(0);
    const bool hasGoal = goal >= 0;
    goalHolder_->setShow(hasGoal);
    // The icon is rebuilt only when the goal changes. goalType_ starts at -1, so the first real
    // goal always gets its icon.
    if (goal != goalType_) {
        goalType_ = goal;
        goalIconHolder_->removeAllChildren();
        if (hasGoal) goalIconHolder_->addChild(createGoalIcon(goal));
    }
    const int left = racer.getRoundFieldTaget(goal, 0) - racer.getRoundFieldValue(goal, 0);
    // Collecting more than the target shows 0 and not a negative number.
    showDigits(goalLeft_, std::to_string(std::max(left, 0)));
}

void PanelGameInfo::updateMoney(int collected) {
    // What the server will pay for them; one for one, when it has named no worth.
    const DataBase& store = *DataBase::share();
    const auto& bonuses = store.gameSetLists[DataBase::kMoneyBonusList];
    const auto worth = bonuses.empty() ? 1.0F : static_cast<float>(bonuses.front().info_value);
    // The fraction is cut off before rounding, so the sum is never rounded up: 7 collected at a
    // worth of 1.5 and a rate of 1 make 10.5 and show as 10.
    showNumber(moneyText_, std::llround(std::trunc(static_cast<float>(collected) * worth * store.moneyRate)));
}

void PanelGameInfo::playMiss() {
    flash::SymbolItem* miss = document_->findSymbol("miss");
    miss->setShow(true);
    miss->playWithCount(1);
}

Point PanelGameInfo::getPosition() const {
    return document_->getPosition();
}

// The position is taken from the oil notice plus a fixed offset, so moving that symbol in the
// document moves this point too.
Point PanelGameInfo::getTeachDashBoardCenterWorldPosition() const {
    return worldPositionOf("oil_notice") + kDashboardFromNotice;
}

Point PanelGameInfo::worldPositionOf(const std::string& name) const {
    const flash::SymbolItem* symbol = document_->findSymbol(name);
    // An unknown name gives the origin, unlike the lookups in createFlash, which need their
    // symbols to exist.
    return symbol ? symbol->getWorldPosition() : Point{};
}
