#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

class AnimateManager;
class AnimationInfo;
class PanelGameInfo;
class PlayCar;
class PlayerManager;

namespace flash {
class FlashItem;
}

/// Shows whatever the player gains travelling from the board to where it takes effect.
///
/// It is for show only, but for the fuel tank, which fills as its bubble arrives. Everything that it starts
/// is a child of the scene, and ends with it. Points are in world space.
class RaceEffects {
public:
    // The documents that some of its pools make at once; they make more when all are in use.
    static constexpr int kBlastPool = 5;
    static constexpr int kIceBubblePool = 1;

    RaceEffects(engine::Node& scene, const PlayerManager& racers, const PanelGameInfo& hud,
                engine::Point lapGauge);
    RaceEffects(const RaceEffects&) = delete;
    RaceEffects& operator=(const RaceEffects&) = delete;
    ~RaceEffects();

    void playLink(const std::vector<engine::Point>& points, int kind, bool isCombo, float speed, float fuel);
    /// From the round's dial to the car, after a delay.
    void playRoundBonus(float delay);

    void playDonut12DeleteEffect(engine::Point from);
    void playDonut14DeleteEffect(engine::Point from);
    void playDonut16DeleteEffect(engine::Point at);
    void playColorBubbleToMyCar(engine::Point from);
    void playIceBubbleToOtherCar(engine::Point from);
    void playBombEffect(engine::Point at);

private:
    using Pool = engine::Ref<AnimateManager>;

    struct Flight {
        engine::Point from;
        engine::Point to;
        float seconds = 0;
        float delay = 0;
        bool still = false;  ///< the bubble travels without playing its own animation
    };

    Pool makePool(const std::string& file, int preload) const;
    AnimateManager& linkPool(int kind) const;
    PlayCar* myCar() const;

    static void burst(AnimateManager& pool, engine::Point at);
    static void fly(AnimateManager& pool, const Flight& flight, std::function<void()> onArrival = {});
    flash::FlashItem* addDocument(const std::string& file, engine::Point at);
    /// Sends a new document's bubble off. What becomes of it at the end is up to `onArrival`.
    void flyDocument(const std::string& file, engine::Point from, engine::Point to,
                     std::function<void(flash::FlashItem*)> onArrival);

    void playSpeedGain(int kind, engine::Point centre, bool isCombo, float fuel);
    void createMoveStreak(float delay, const std::vector<engine::Point>& points);
    void floatAtFuelGauge(engine::Node* number);
    void fillTank(flash::FlashItem* bubble);
    void callFuncAdcOilByValue(float fuel) const;
    void callFuncAddFullOil() const;

    engine::Node& scene_;
    const PlayerManager& racers_;
    const PanelGameInfo& hud_;
    engine::Point lapGauge_;
    std::array<Pool, 4> links_;  // by kind
    Pool colorBubbles_;
    Pool iceBubbles_;
    Pool roundBubbles_;
    Pool blasts_;
};
