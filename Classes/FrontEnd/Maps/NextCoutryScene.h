#pragma once

#include "Engine/Scene/Layer.h"
#include "flash/Listeners.h"

namespace engine {
class Scene;
}

/// Hears of the end of the flight to another country.
class NextCoutryDelegate {
public:
    virtual ~NextCoutryDelegate() = default;

    virtual void dlgFunOfNextCountryPlayEnd() {}
};

/// The flight to the next country: take-off under the old flag, the crossing, and landing under the new one.
///
/// It does not remove itself; its delegate does.
class NextCoutryScene : public engine::Layer, public flash::PlayListener {
public:
    static engine::Scene* scene();

    NextCoutryScene();

    /// The index is that of the new country, counted from 0.
    void play(NextCoutryDelegate* delegate, int countryIndex);
    void playNext();
    void clearPlayAnimation();

    void finalEnd(flash::MySpriteBatchNode* document) override;

private:
    enum Stage { NotStarted = -1, TakeOff, Crossing, Landing };

    void playDocument(const char* file);
    void showFlag(int countryIndex);

    flash::FlashItem* document_ = nullptr;
    int stage_ = NotStarted;
    bool stageHasEnded_ = false;
    int countryIndex_ = 0;
    NextCoutryDelegate* delegate_ = nullptr;
};
