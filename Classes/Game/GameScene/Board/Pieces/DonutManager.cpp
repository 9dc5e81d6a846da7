/*
 * Hands out pieces from one pool per kind, adding a new piece when those in the pool are all in
 * use. A piece frees itself through its own changeUse(false), after which getNew can find it
 * again, so there is no call for giving one back. Its document joins the display tree once, when
 * the piece is made, and the coin layer sits one step above. Removal sparkles have a pool of their
 * own, while particle effects are made afresh and remove themselves.
 */
#include "Game/GameScene/Board/Pieces/DonutManager.h"

#include <algorithm>

#include "Engine/Effects/ParticleSystem.h"
#include "Game/GameScene/Board/Grid/ChessGrid.h"
#include "Game/GameScene/Board/Pieces/CoinLayer.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/PlaySetting.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "flash/FlashItem.h"

using namespace engine;

/// A pool of the removal sparkle, whose symbol 0 is the stars and whose symbol k the crumbs of kind k.
class DonutManager::Sparkles : public Object, public flash::PlayListener {
public:
    Sparkles(Node* parent, int zOrder) {
        AnimateManager::Names names{"star"};
        for (int kind = 1; kind <= kKinds; ++kind)
            names.push_back("e" + std::to_string(kind));
        pool_ = AnimateManager::newInstance(parent, zOrder, "effect", "effect_01_3.fl", names);
    }

    /// A kind that the document has no frame for shows its first one, as any timeline does.
    void play(int kind, Point position, bool withStars) {
        AnimationInfo* sparkle = pool_->getNew();
        sparkle->getFlash()->setPosition(position);
        sparkle->getFlash()->gotoAndStop(kind - 1);
        flash::MySpriteBatchNode* stars = sparkle->getSymbolAtIndex(0);
        flash::MySpriteBatchNode* crumbs = kind >= 1 ? sparkle->getSymbolAtIndex(kind) : nullptr;
        // A kind below 1, or one without a symbol of its own, borrows the crumbs of kind 1.
        if (!crumbs) crumbs = sparkle->getSymbolAtIndex(1);

        // Whichever part plays to the end brings the sparkle back to its pool.
        const bool starsReport = withStars && stars;
        if (stars) {
            stars->setShow(withStars);
            if (withStars)
                stars->playWithCount(1, this);
            else
                stars->stop();
        }
        // Just one part gets the listener. Were both to report, the sparkle would be released
        // twice, the second time perhaps while it is already playing elsewhere. With neither part
        // to play it goes back at once.
        if (crumbs)
            crumbs->playWithCount(1, starsReport ? nullptr : this);
        else if (!starsReport)
            pool_->releaseInstance(sparkle);
    }

    void finalEnd(flash::MySpriteBatchNode* symbol) override {
        pool_->releaseInstance(static_cast<AnimationInfo*>(symbol->getFlashItem()->getUserData()));
    }

private:
    static constexpr int kKinds = 15;

    Ref<AnimateManager> pool_;
};

DonutManager::DonutManager(Node* pieceParent, int pieceZ, Node* sparkleParent, int sparkleZ)
    : pieceParent_(pieceParent),
      sparkleParent_(sparkleParent),
      pieceZ_(pieceZ),
      sparkleZ_(sparkleZ),
      coins_(make<CoinLayer>()) {
    pieceParent_->addChild(coins_, pieceZ_ + 1);
}

DonutManager::~DonutManager() = default;

Zediz* DonutManager::getNew(int kind) {
    auto& pool = pools_[kind];
    auto free = std::ranges::find_if(pool, [](const Ref<Zediz>& piece) { return !piece->isOnUse(); });
    if (free == pool.end()) {
        Zediz* piece = PlaySetting::isSpecialDonut(kind) ? SpecialDonut::create(kind) : Zediz::create(kind);
        piece->setManager(this);
        pieceParent_->addChild(piece->getFlash(), pieceZ_);
        // Inserting may move the pool's storage, so the iterator has to be taken anew.
        free = pool.insert(pool.end(), piece);
    }
    Zediz* piece = *free;
    // The last use may have left the document raised, as a swell or a flight does.
    piece->getFlash()->setZOrder(pieceZ_);
    // Marks the piece as taken; without this, another call for the kind would find the same one.
    // It also restores the taps and flags.
    piece->changeUse(true);
    return piece;
}

Zediz* DonutManager::getNew(int kind, bool withMoney, Point worldPosition) {
    Zediz* piece = getNew(kind);
    piece->setWithMoney(withMoney);
    // Converted through the document's parent, which getNew has given it by now.
    piece->setWorldPosition(worldPosition);
    return piece;
}

void DonutManager::setNewDonutToGrid(ChessGrid* cell, int kind, bool withMoney, Point worldPosition) {
    if (cell) cell->setDonut(getNew(kind, withMoney, worldPosition));
}

Node* DonutManager::getMoney() {
    return coins_->getFreeCoin();
}

void DonutManager::update(float dt) {
    // Free pieces are updated too: that is where they are kept hidden.
    for (const auto& [kind, pool] : pools_) {
        for (Zediz* piece : pool)
            piece->upatate(dt);
    }
}

void DonutManager::playDeleteEffect(int kind, Point worldPosition, bool star) {
    if (!sparkles_) sparkles_ = make<Sparkles>(sparkleParent_, sparkleZ_);
    sparkles_->play(kind, sparkleParent_->toLocal(worldPosition), star);
}

void DonutManager::playDeleteParticleEffect(int /*kind*/, Point worldPosition, bool star) {
    auto* particles = ParticleSystem::create(star ? "particle/star_1.plist" : "particle/donut_1.plist");
    if (!particles) return;
    particles->setPosition(sparkleParent_->toLocal(worldPosition));
    particles->setRemovesWhenDone(true);
    sparkleParent_->addChild(particles, sparkleZ_);
}
