#pragma once

#include <memory>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

namespace flash {
class FlashItem;
}

class Car;
class Player;

/// The drawing of one racer: its car on the track and, for a rival, a bubble with a small copy of the car
/// that stands at the edge of the screen while the rival is out of sight.
///
/// Effects go to whichever of the two is showing. The race view adds the car, and the scene the bubble.
class PlayCar : public engine::Object {
public:
    /// Autoreleased. It keeps the racer, and becomes its car. `index`, 0 to 3, picks the bubble's colour.
    static PlayCar* create(Player* player, int index);
    PlayCar(Player* player, int index);
    ~PlayCar() override;

    /// True shows the car, and false the bubble. Ice moves along.
    void switchMode(bool normal);
    bool isNormal() const { return normal_; }
    Car* getNormalCar() const { return normalCar_.get(); }
    /// The bubble; null for the local racer.
    flash::FlashItem* getFrame() const;
    Player* getPlayer() const;
    /// Points the bubble to the right, for a rival that is ahead, or to the left.
    void setFrameDir(bool ahead);

    /// These two concern the view that is showing.
    void setWorldPosition(float x, float y);
    engine::Point getWorldPosition() const;
    engine::Point getNormalWorldPosition() const;
    engine::Point getSmallWorldPosition() const;

    void playSpeedUp();
    void playSpeedUp(int level);
    void playSpeedSlow();
    void playDonut11Effect();
    void playDonut14Effect();
    void playIce();
    void closeIce();
    bool isIceEffect() const;

private:
    Car* shownCar() const { return normal_ ? normalCar_.get() : markerCar_.get(); }

    engine::Ref<Player> player_;
    std::unique_ptr<Car> normalCar_;
    std::unique_ptr<Car> markerCar_;
    engine::Ref<flash::FlashItem> frame_;
    bool normal_ = true;
};
