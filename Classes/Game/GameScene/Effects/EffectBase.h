#pragma once

#include <vector>

#include "Engine/Base/Geometry.h"
#include "Game/GameScene/Board/NormalDonutType.h"
#include "ZQLib/SimpleDesignPattern/State/ZQStateMachine.h"

class BoardLayer;
class ChessGrid;
class EffectSystem;
class NormalBoardData;

namespace engine {
class Node;
}
namespace flash {
class FlashItem;
}

/// What a tapped special piece does to the board.
///
/// At its launch an effect queues cells, whose pieces swell and go after their delays. Once the last is
/// gone, those that it counted drive the car as links would.
class EffectBase : public engine::Object {
public:
    EffectBase(engine::Point cell, int kind, NormalBoardData* model, BoardLayer* board,
               EffectLaunchType::Type launchType);

    EffectLaunchType::Type getLaunchType() const { return launchType_; }
    void setEffectSystem(EffectSystem* system) { system_ = system; }

    void update(float dt) { chain_.update(dt); }
    /// True when the effect is over. It has then paid out and freed the board, so ask no more.
    bool isRemoveEffect();
    /// Spares a queued cell.
    void removeGridFromLst(ChessGrid* cell);

    /// The points are columns and rows.
    void markDonutToLinked(const std::vector<engine::Point>& cells);
    /// At once, and without setting their effects off.
    void removeDonutByAry(const std::vector<ChessGrid*>& cells);

protected:
    virtual void launchEffect(float dt) = 0;
    /// A queued piece has swollen; this removes it.
    virtual void finalEnd(ChessGrid* cell);

    /// Queues a cell. False for one that is missing, empty, falling, queued already or, unless allowed,
    /// special.
    bool removeDonut(ChessGrid* cell, float delay, bool allowSpecial = false);
    bool removeDonutWithTimeScale(ChessGrid* cell, float delay, float timeScale, bool allowSpecial = false);
    /// Counts the queue for the pay-out, and gives the sum. Even a single piece counts as a shortest link.
    int setDelecteDonutCount();

    /// The cell that was tapped.
    ChessGrid* effectGrid() const;
    /// In the board's space.
    engine::Point positionOf(const ChessGrid* cell) const;
    /// Lays a new document of the folder "effect" over a cell.
    flash::FlashItem* addDocument(const char* file, const ChessGrid* cell) const;
    flash::FlashItem* addDocument(const char* file, engine::Point position) const;
    /// Shows a frame of the document and plays its part once. Gives the seconds that this takes.
    static float playPart(flash::FlashItem* document, int frame, const char* part);
    static void removeAfter(float seconds, engine::Node* node);
    static void playSound(const char* file);

    int x_, y_;
    int kind_;
    NormalBoardData* model_;
    BoardLayer* board_;

private:
    void launchItemEffect(float dt);
    bool isRemove();

    zqLib::ZQStateMachine chain_;
    EffectLaunchType::Type launchType_;
    EffectSystem* system_ = nullptr;
    std::vector<ChessGrid*> queue_;  // the cells that are still to go
    /// Fuel comes early, so that the kinds after it can burn it.
    std::vector<DonutCount> counts_{
        {NormalDonutType::Speed}, {NormalDonutType::Fuel}, {NormalDonutType::Turn}, {NormalDonutType::Turbo}};
};
