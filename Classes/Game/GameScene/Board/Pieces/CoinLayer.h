#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

/// Keeps the coins that pieces carry, and draws them all together, just above the pieces.
///
/// A coin is a child of its piece, and moves and fades with it. But it comes from another atlas, so drawing
/// it in its piece's turn would cost two draw calls for each.
class CoinLayer : public engine::Node {
public:
    /// A playing coin that is on no piece.
    Node* getFreeCoin();

    void visit(engine::Renderer& renderer) override;

private:
    class Coin;

    std::vector<engine::Ref<Node>> coins_;
    std::vector<Coin*> waiting_;  // those whose pieces have been drawn in this frame
};
