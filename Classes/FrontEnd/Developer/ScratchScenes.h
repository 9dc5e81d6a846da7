#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/EditBox.h"
#include "flash/Listeners.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Scenes in which developers try things out. Nothing in the game leads to them.

/// A start menu with a box for a number and a switch for the frame statistics. Only the switch has an effect.
class TestSelectScene : public engine::Layer, public engine::EditBoxDelegate {
public:
    static engine::Scene* scene();

    TestSelectScene();

    /// The picture with which an address answers a POST; null when there is none. Blocks meanwhile.
    static engine::Sprite* getSprite(const std::string& url);

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Label* addEntry(const std::string& text, float y);

    engine::Label* statisticsSwitch_;
    bool showsStatistics_ = false;
};

/// An empty scene.
class FastToGameScene : public engine::Layer {
public:
    static engine::Scene* scene();
};

/// Plays one document in the middle of the screen.
class SampleScene : public engine::Layer, public flash::SymbolActionListener {
public:
    static engine::Scene* scene();

    void onEnter() override;

    /// For trying the download of a picture.
    static void loadFinish(const std::string& url);
};
