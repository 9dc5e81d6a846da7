#pragma once

#include <array>

#include "Engine/Base/Object.h"

class NumberLabel;
class PlayerServerClass;

namespace flash {
class FlashItem;
class MySpriteBatchNode;
class TextItem;
}  // namespace flash

/// Shows the player's keys, and counts down to the next one while there are fewer than five.
///
/// The server owns the count: this only predicts the next key, and asks again once it is due. It is no node,
/// and binds to the parts "key1" to "key5", "key_count", "key_time_min", "key_time_sec" and "dot" of a
/// document that its owner keeps alive.
class PanelKeyData : public engine::Object {
public:
    static constexpr int kFullKeys = 5;
    static constexpr float kStopped = -1;

    void load(flash::FlashItem* item);

    /// Shows the player's keys and the timer.
    void updateKey();
    /// To be called every frame.
    void updateKeyWithServer(PlayerServerClass* service, float dt);

    void setKey(int count);
    /// Hides the countdown. Of five keys or more, the count shows those beyond five.
    void setOverKeyNum(int count);
    void setKeyTime(float seconds);

    /// The seconds until the next key; the owner sets it from the server's reply.
    float refillTimer = kStopped;

private:
    void showCountdown(bool shown);

    std::array<flash::MySpriteBatchNode*, kFullKeys> keys_{};
    flash::TextItem* dot_ = nullptr;
    NumberLabel* count_ = nullptr;
    NumberLabel* minutes_ = nullptr;
    NumberLabel* seconds_ = nullptr;
};
