#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

class GameProgressTimer;
class NumberLabel;
class Player;

namespace engine {
class Node;
}

namespace flash {
class FlashItem;
class SymbolItem;
class TextItem;
}  // namespace flash

/// The race's display: windows for the side view, the board and the map, and the local racer's gauges.
///
/// Call `createFlash` first, and keep its document on the scene for as long as the panel is used.
class PanelGameInfo {
public:
    /// The document, autoreleased.
    flash::FlashItem* createFlash();
    flash::FlashItem* getFlash() const { return document_; }

    void update(float dt, const Player& racer);
    void updateTime(std::int64_t milliseconds);
    void setOil(float fuel, float maximum);
    void setRoundTime(float seconds, float total);
    /// Shows the "missed" sign over the round's dial.
    void playMiss();

    /// Each replaces what its window held.
    void addMap(engine::Node* map);
    void addBoard(engine::Node* board);
    void addRace(engine::Node* view);

    /// The laps completed, as the scene last noted them.
    void setNowRound(int laps) { nowRound_ = laps; }
    int getNowRound() const { return nowRound_; }

    const GameProgressTimer& getOilBar() const { return *oil_.bar; }
    const GameProgressTimer& getRoundTimeBar() const { return *roundTime_.bar; }

    engine::Point getPosition() const;
    engine::Point getOilBarCenterWorldPosition() const { return worldPositionOf("oilbar_pos"); }
    engine::Point getRoundTimeBarCenterWorldPosition() const { return worldPositionOf("num_item1"); }
    engine::Point getTeachDashBoardCenterWorldPosition() const;
    engine::Point getBoardWorldPosition() const { return worldPositionOf("board_pos"); }
    engine::Point getRaceWorldPosition() const { return worldPositionOf("racebg_pos"); }
    engine::Point getPathPosWorldPosition() const { return worldPositionOf("racepath_pos"); }

private:
    /// Half a ring, which flickers red and white while it is low.
    struct Gauge {
        void create(const std::string& picture, engine::ColorAlpha usual);
        void show(int percentage, bool isLow);

        GameProgressTimer* bar = nullptr;
        engine::ColorAlpha usualColor;
    };

    engine::Point worldPositionOf(const std::string& name) const;
    flash::SymbolItem* fill(const std::string& holder, engine::Node* content);
    NumberLabel* addDigits(const std::string& holder, const std::string& strip);
    void updateRoundCond(const Player& racer);
    void updateMoney(int collected);

    flash::FlashItem* document_ = nullptr;
    flash::TextItem* speedText_ = nullptr;
    flash::TextItem* moneyText_ = nullptr;
    flash::SymbolItem* goalHolder_ = nullptr;
    flash::SymbolItem* goalIconHolder_ = nullptr;
    flash::SymbolItem* roundNotice_ = nullptr;
    flash::SymbolItem* oilNotice_ = nullptr;
    NumberLabel* minutes_ = nullptr;
    NumberLabel* seconds_ = nullptr;
    NumberLabel* goalLeft_ = nullptr;
    Gauge oil_;
    Gauge roundTime_;
    int goalType_ = -1;
    int nowRound_ = 0;
};
