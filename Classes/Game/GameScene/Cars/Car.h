#pragma once

#include <array>
#include <memory>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

namespace engine {
class Action;
}
namespace flash {
class FlashItem;
class SymbolItem;
}  // namespace flash

class CarEffects;
class Player;

/// A car on screen: a body document, with a head and two tires hung on its anchors.
///
/// The body is the root node, which the caller adds to the scene. The drawing stays there when the `Car`
/// goes, so one may be built on the stack. In the normal mode it is about 210 wide, and reaches from 62
/// below its origin to about 115 above.
class Car : public engine::Object {
public:
    /// The frame that every part shows. `Side` is the normal view at half the size.
    enum Mode { Shop = 0, Side = 1, Normal = 2, Marker = 3 };
    static constexpr int kModeCount = 4;
    using TirePair = std::array<flash::FlashItem*, 2>;

    Car(int headID, int bodyID, int tireID);
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;
    ~Car() override;

    /// Loads the parts and gives the root, in the normal mode. An id below 1 leaves its part out, and
    /// without a body there is no car.
    flash::FlashItem* createFlash();
    /// The same from documents loaded elsewhere, such as those of a `CarResManager`.
    flash::FlashItem* createFlash(flash::FlashItem* head, flash::FlashItem* body, const TirePair& tires);

    /// Also seats the head and the tires.
    void setMode(int mode);
    int getMode() const { return mode_; }

    /// Builds the car anew in the same parent; position, scale and mode are not carried over.
    void changeBody(int id);
    /// After these two, call `setMode` to seat the new part.
    void changeHead(int id);
    void changeTire(int id);

    void start();
    void stop();
    void playTireRun();
    void stopTireRun();
    void setTireTimeScale(float scale);

    // The root. Without one these do nothing, and answer 0.
    flash::FlashItem* getBody() const;
    void setPosition(engine::Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    engine::Point getPosition() const;
    void setWorldPosition(float x, float y);
    engine::Point getWorldPositon() const;
    void setScale(float scale);
    void setZOrder(int zOrder);
    void setVisible(bool visible);
    bool getVisible() const;
    float getWidth() const;
    void runAction(engine::Action* action);
    engine::Action* getActionByTag(int tag) const;
    void stopAction(engine::Action* action);

    int getHeadID() const { return headID_; }
    int getBodyID() const { return bodyID_; }
    int getTireID() const { return tireID_; }
    /// From the origin down to the ground, so negative.
    float getBottomOffY() const { return bottomOffset_; }
    Player* getPlayer() const { return player_; }
    void setPlayer(Player* player) { player_ = player; }

    // Effects; see `CarEffects`.
    void preload();
    /// Levels 0 and 1 are for an ordinary link and 2 and 3 for a turbo; the odd ones are within a combo.
    void playSpeedUp(int level);
    void playSpeedUp();
    void playSpeedSlow();
    void playDonut11Effect();
    void playDonut14Effect();
    void playIce();
    void playIceAtEnd();
    void closeIce();
    bool isIceEffect() const;

private:
    using ModeSymbols = std::array<flash::SymbolItem*, kModeCount>;

    /// A document, and the symbol in it that shows each mode.
    struct Part {
        engine::Ref<flash::FlashItem> document;
        ModeSymbols symbols{};

        flash::SymbolItem* shownSymbol() const;
        void setPlaying(bool playing) const;
        void remove();
    };

    void takeBody(flash::FlashItem* document);
    void takeHead(flash::FlashItem* document);
    void takeTires(const TirePair& documents);
    void measureBottom();

    Part head_;
    Part body_;
    std::array<Part, 2> tires_;
    ModeSymbols hatAnchors_{};
    std::array<ModeSymbols, 2> wheelAnchors_{};
    std::unique_ptr<CarEffects> effects_;  // there is one for as long as there is a root
    int headID_;
    int bodyID_;
    int tireID_;
    int mode_ = Normal;
    float bottomOffset_ = 0;
    Player* player_ = nullptr;
};
