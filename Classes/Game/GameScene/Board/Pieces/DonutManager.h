#pragma once

#include <map>
#include <vector>

#include "Engine/Scene/Node.h"

class BoardRacer;
class ChessGrid;
class CoinLayer;
class Zediz;

/// Makes the pieces of one board and their coins, and keeps them all: a removed piece waits to be used again.
class DonutManager {
public:
    DonutManager(engine::Node* pieceParent, int pieceZ, engine::Node* sparkleParent, int sparkleZ);
    ~DonutManager();

    /// Who collects the coins.
    BoardRacer* getPlayer() const { return racer_; }
    void setPlayer(BoardRacer* racer) { racer_ = racer; }

    /// A piece that is in use, and lies in no cell yet.
    Zediz* getNew(int kind);
    Zediz* getNew(int kind, bool withMoney, engine::Point worldPosition);
    void setNewDonutToGrid(ChessGrid* cell, int kind, bool withMoney, engine::Point worldPosition);
    /// A coin that is on no piece.
    engine::Node* getMoney();

    void update(float dt);

    /// Crumbs in the colour of the kind, with or without stars.
    void playDeleteEffect(int kind, engine::Point worldPosition, bool star);
    void playDeleteParticleEffect(int kind, engine::Point worldPosition, bool star);

private:
    class Sparkles;

    engine::Node* pieceParent_;
    engine::Node* sparkleParent_;
    int pieceZ_, sparkleZ_;
    engine::Ref<Sparkles> sparkles_;  // made when first needed
    CoinLayer* coins_;
    std::map<int, std::vector<engine::Ref<Zediz>>> pools_;
    BoardRacer* racer_ = nullptr;
};
