#pragma once

#include <optional>
#include <vector>

class Player;
struct PropsValueEffect;

/// The timed power-ups that act on one racer.
class PropsValueSystem {
public:
    enum EFF_TYPE : int {
        SpeedUp = 1,    ///< links of speed pieces give this many percent more
        FillOil = 2,    ///< never kept: the scene fills the tank
        FlipShape = 3,  ///< never kept: the board does the work
        NoConsume = 4,  ///< links cost no fuel, and bonuses do not run down
        Slow = 5,       ///< the racer moves this many percent slower
        Money = 6,      ///< a new board has a coin on every piece
    };

    explicit PropsValueSystem(const Player& owner);

    /// The power-up of a tapped piece; empty for the kinds that have none.
    static std::optional<PropsValueEffect> newEffectByDonutType(int kind);

    /// An effect that is not for its owner goes to every other racer instead.
    void addEffect(const PropsValueEffect& effect);
    void update(float dt);
    /// The sum over the running effects of that type.
    float getValue(int type) const;

private:
    const Player& owner_;
    std::vector<PropsValueEffect> effects_;
};

struct PropsValueEffect {
    PropsValueSystem::EFF_TYPE type;
    float secondsLeft;
    float value;
    bool isOnSelf;
};
