#pragma once

#include "Engine/Base/Object.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Toolkit/Boxes/ConfirmBox.h"
#include "flash/Listeners.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

/// The first screen of every run, and where a failed connection leads back to.
///
/// Once the splash has faded, a touch asks the update server where the game server is and connects to it.
/// From there the connection watchdog and the version gate take over.
class TitleScene : public engine::Layer, public flash::SymbolActionListener, public ConfirmBoxDelg {
public:
    /// Set while an attempt to connect is under way, so that further touches start nothing. Whoever tells
    /// the player that the attempt failed clears it.
    static inline bool checktouch = false;

    static engine::Scene* scene();

    /// The pictures that the title shows in its first frame, asked for before it is made, so that they
    /// decode while the rest of the program starts. They stay cached while this lives; it needs no window.
    class EarlyPictures {
    public:
        EarlyPictures();
        ~EarlyPictures();
        EarlyPictures(const EarlyPictures&) = delete;
        EarlyPictures& operator=(const EarlyPictures&) = delete;

        /// Moves them to the graphics card, once the window is open, so that the first frame need not.
        void upload(engine::Renderer& renderer) const;

    private:
        /// Draws them once where nobody sees it. A driver readies its code for each kind of draw the first
        /// time that it meets it, and the start still waits for the Java side here.
        void rehearse(engine::Renderer& renderer) const;

        engine::Ref<flash::FlashItem> cover_;
        engine::Ref<engine::Sprite> splash_;
    };

    ~TitleScene() override;

    bool isSplashShown() const;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    using SymbolActionListener::touchedBegin;
    void touchedBegin(flash::MySpriteBatchNode* node) override;
    void click(bool yes) override;

private:
    void addVersionLabel();
    void connect();

    flash::FlashItem* cover_ = nullptr;
    engine::Node* splash_ = nullptr;
    float splashSeconds_ = 0;
};
