#pragma once

#include "Engine/Base/Object.h"
#include "Engine/Input/KeypadDispatcher.h"

class PopupConfirm;

/// Answers the back key in every scene, by asking whether to leave the game.
class BackKeyHandle : public engine::Object, public engine::KeypadListener {
public:
    /// Listens from the first call on.
    static BackKeyHandle* shared();

    bool isAsking() const;
    void onBackKey() override;

private:
    BackKeyHandle() = default;

    void backkey_yes(void* sender);
    void backkey_no(void* sender);

    engine::WeakRef<PopupConfirm> question_;
};
