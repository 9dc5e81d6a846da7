/*
 * Pools the coins and puts off their drawing: a coin visited along with its piece queues itself in
 * waiting_, and the layer, visited after the pieces, draws the queue in one run and empties it.
 */
#include "Game/GameScene/Board/Pieces/CoinLayer.h"

#include "flash/FlashItem.h"

using namespace engine;

class CoinLayer::Coin : public flash::FlashColorBatchNode {
public:
    explicit Coin(CoinLayer* layer) : layer_(layer) {}

    bool init() override {
        auto* document = flash::FlashItem::createItemFromApp("gui", "gold.fl");
        addChild(document);
        document->play();
        return true;
    }

    void visit(Renderer& renderer) override {
        // A piece that an effect has raised comes after the layer.
        if (layer_ && getParent()->getZOrder() < layer_->getZOrder())
            layer_->waiting_.push_back(this);
        else
            visitNow(renderer);
    }

    void visitNow(Renderer& renderer) { FlashColorBatchNode::visit(renderer); }

private:
    WeakRef<CoinLayer> layer_;
};

Node* CoinLayer::getFreeCoin() {
    // Free means without a parent, so a coin is not reserved by being returned: until it is added
    // to a piece, the next call finds the same one.
    for (Node* coin : coins_) {
        if (!coin->getParent()) return coin;
    }
    return coins_.emplace_back(make<Coin>(this));
}

void CoinLayer::visit(Renderer& renderer) {
    for (Coin* coin : waiting_)
        coin->visitNow(renderer);
    waiting_.clear();
}
