#pragma once

#include <optional>

#include "Engine/Scene/Layer.h"
#include "Game/GameScene/Board/BoardHost.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

class EffectSystem;
class NormalBoardData;

/// A puzzle board, as the race and the effects see it. It follows one finger at a time, and hands that to
/// the `boardTouch` operations in its own space.
class BoardLayer : public engine::Layer, public UserDefineTutorialFocusRange {
public:
    using EffectType = BoardHost::EffectType;

    BoardLayer();

    virtual void initialize(BoardHost* host, int pointID) = 0;
    BoardHost* getHost() const { return host_; }

    /// Fills the board at once, and starts play.
    virtual void reset() = 0;
    /// Lets every piece fall off the board. It then stays empty until `refill`.
    virtual void crush() = 0;
    virtual bool isCrush() const = 0;
    virtual void refill() = 0;
    virtual bool isRefill() const = 0;
    /// Whether the board is full, at rest, and offers no move.
    virtual bool isNeedRefill() const = 0;
    virtual bool isExistMoveDonut() const = 0;

    /// Takes a cell out of play: with `keep` its piece only returns to idle, else it uses up a tap.
    void deleteDonut(ChessGrid* cell, NormalBoardData* model, EffectSystem* effects, bool keep, bool force);

    /// The centre of a cell in the board's space; rows and columns off the board have one too.
    virtual engine::Point getGridPosition(int x, int y) const = 0;
    /// The origin for no cell.
    engine::Point getGridWorldPosition(const ChessGrid* cell) const;

    // For the effects.
    virtual void flipShap() = 0;
    virtual void setAllWithMoney() = 0;
    /// Has the race show what the cell's special piece does.
    virtual void playBoardEffect(ChessGrid* cell) = 0;
    virtual void playEffectAtGrid(EffectType type, ChessGrid* cell) = 0;
    /// Lightning between two points of the world.
    virtual void playThunder(float delay, engine::Point from, engine::Point to) = 0;

    // The race passes the tutorial's progress on.
    virtual void boardDlgFuncOfOpenTutorial(int step) = 0;
    virtual void boardDlgFuncOfTutorialStartFinishDeley(int step) = 0;
    virtual void boardDlgFuncOfFinishTutorial(int step) = 0;

    /// Switching touches off cancels the one that is down.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// True claims the touch.
    virtual bool boardTouchBegan(engine::Point point) = 0;
    virtual void boardTouchMoved(engine::Point point) = 0;
    virtual void boardTouchEnded(engine::Point point) = 0;
    virtual void boardTouchCancelled() = 0;

    /// Gives the touch in the board's space, and whether it is neither above nor right of the board.
    bool isCanTouch(const engine::Touch& touch, engine::Point& point) const;

    BoardHost* host_ = nullptr;

private:
    void cancelTouch();

    std::optional<int> finger_;
};
