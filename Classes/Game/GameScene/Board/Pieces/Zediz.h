#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "Engine/Scene/Node.h"
#include "Game/GameScene/Board/NormalDonutType.h"
#include "Toolkit/State/CFSM.h"

class DonutManager;

namespace flash {
class FlashItem;
class MySpriteBatchNode;
}  // namespace flash

/// A piece of the board: a document that fidgets while idle, swells in a link and fades when it is removed.
///
/// It decides nothing itself; the board and its effects drive it. A change of state shows at its next
/// `upatate`, so a removed piece stays in use, and out of its pool, for at least a frame.
class Zediz : public engine::Object, public CFSM {
public:
    using Path = std::deque<engine::Point>;

    static constexpr const char* kFolder = "donut";
    /// The file in `kFolder` of the document of a piece of that kind.
    static std::string documentFile(int kind);

    static Zediz* create(int kind) { return engine::make<Zediz>(kind); }
    explicit Zediz(int kind);
    ~Zediz() override;

    int getType() const { return kind_; }
    std::string getDonutName() const;
    bool isSpecialDonut() const;
    bool isGenericType() const;
    bool isClickEffectDonut() const { return launchType_ == EffectLaunchType::ByTap; }
    flash::FlashItem* getFlash() const;
    /// A thrown piece has none.
    void setManager(DonutManager* manager) { manager_ = manager; }

    engine::Point getPosition() const;
    void setPosition(engine::Point position);
    engine::Point getWorldPosition() const;
    void setWorldPosition(engine::Point position);
    void setVisible(bool visible);
    void setBlack();
    void setBright();

    /// Whether it may still set its effect off.
    bool getIsLaunchEffect() const { return mayLaunchEffect_; }
    void setIsLaunchEffect(bool may) { mayLaunchEffect_ = may; }
    /// Whether a link of two or more cells, or an effect, has taken it.
    bool getIsLinked() const { return linked_; }
    void setIsLinked(bool linked) { linked_ = linked; }
    bool getIsCanLink() const { return canLink_; }
    void setIsCanLink(bool can) { canLink_ = can; }
    EffectLaunchType::Type getEftType() const { return launchType_; }
    void setEftType(EffectLaunchType::Type type) { launchType_ = type; }
    void resetFlag();

    // Its life on the board.
    void upatate(float dt);
    bool isOnUse() const { return inUse_; }
    virtual void changeUse(bool inUse);
    virtual void link();
    virtual void idle();
    bool isLink() const { return isState(link_); }
    /// The taps that are left.
    int getCanUseCount() const { return tapsLeft_; }
    void setCanUseCount(int taps);
    /// Uses up a tap. True when that, or `force`, has removed the piece: the caller then empties its cell.
    bool deleteDonutClear(bool fade, bool force);
    bool deleteDount(bool fade) { return deleteDonutClear(fade, false); }

    bool isWithMoney() const { return coin_ != nullptr; }
    void setWithMoney(bool withMoney);

    // Falling. The piece only keeps the waypoints; the board moves it.
    void movTo(Path path);
    void endMov();
    bool isMoving() const { return moving_; }
    Path& getMovArray() { return path_; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Motions.
    /// Swells after the delay, above the other pieces, and then reports with its document.
    engine::Node* showScaleToBom(float delay, std::function<void(engine::Node*)> done, bool raised,
                                 float timeScale, float scale);
    /// Takes that back; nothing is reported.
    void stopScaleToBom();
    /// The wobble of a corner. These three leave a falling piece alone.
    void getRotate(bool clockwise);
    void getShake();
    void getUpright();
    /// Waits, faint, and then flies to a point of the world.
    void getMovToPos(engine::Point worldPoint, float duration, float delay);

private:
    using State = CStateTemplate<Zediz>;

    void beginStop(float dt);
    void beginStandBy1(float dt);
    void beginStandBy2(float dt);
    void updateStop(float dt) { updateIdleTimer(dt); }
    void updateStandBy1(float dt) { updateIdleTimer(dt); }
    void updateStandBy2(float dt) { updateIdleTimer(dt); }
    void beginLink(float dt);
    void beginDelete(float dt);
    void restartIdleTimer();
    void updateIdleTimer(float dt);
    State& randomIdleState();
    engine::Point toParentSpace(engine::Point worldPoint) const;

    DonutManager* manager_ = nullptr;
    int kind_;
    engine::Ref<flash::FlashItem> animation_;
    /// Each shows on the frame of its index.
    std::array<flash::MySpriteBatchNode*, 3> poses_{};
    std::vector<flash::MySpriteBatchNode*> digits_;
    engine::Node* coin_ = nullptr;

    float idleSecondsLeft_ = 0;
    Path path_;
    float speed_ = 0;
    int tapsLeft_;
    bool fadesOnDelete_ = false;
    bool inUse_ = false;
    bool moving_ = false;
    bool mayLaunchEffect_ = true;
    bool linked_ = false;
    bool canLink_;
    EffectLaunchType::Type launchType_ = EffectLaunchType::None;

    State stop_{this, &Zediz::beginStop, &Zediz::updateStop, nullptr};
    State standBy1_{this, &Zediz::beginStandBy1, &Zediz::updateStandBy1, nullptr};
    State standBy2_{this, &Zediz::beginStandBy2, &Zediz::updateStandBy2, nullptr};
    State link_{this, &Zediz::beginLink, nullptr, nullptr};
    State delete_{this, &Zediz::beginDelete, nullptr, nullptr};
};

/// A piece that acts when it is tapped. What it does is up to its effect; see `EffectFactory`.
class SpecialDonut : public Zediz {
public:
    static SpecialDonut* create(int kind) { return engine::make<SpecialDonut>(kind); }
    using Zediz::Zediz;
};
