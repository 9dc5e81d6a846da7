#pragma once

#include <list>

#include "Engine/Scene/Node.h"

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine

/// Draws flickering bolts of lightning between points of the world.
class EffectThunderCreator : public engine::Node {
public:
    /// One bolt. It is gone once it has been played.
    struct ThunderData {
        engine::Point from, to;
        bool flipped = false;
        engine::Sprite* sprite = nullptr;  ///< null until it shows
    };

    static EffectThunderCreator* create() { return engine::make<EffectThunderCreator>(); }
    bool init() override;

    ThunderData* createThunder(engine::Point from, engine::Point to);
    /// `count` is the number of flickers.
    void createThunder(engine::Point from, engine::Point to, int count) {
        createThunderWhenPlay(0, from, to, count);
    }
    void createThunderWhenPlay(float delay, engine::Point from, engine::Point to, int count);
    void playThunderWithCount(float delay, ThunderData* bolt, int count);
    void playThunderWithCount(ThunderData* bolt, int count) { playThunderWithCount(0, bolt, count); }

    /// A new child, cut to that width; whole for a width of 0.
    engine::Sprite* getThunderSprite(float width);
    /// Forgets every bolt, and leaves those that show as they are.
    void clearThunders();

private:
    void show(ThunderData& bolt);
    void remove(const ThunderData* bolt);

    engine::SpriteBatch* batch_ = nullptr;
    std::list<ThunderData> bolts_;
};
