#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "Toolkit/Lock/LockClass.h"
#include "flash/Listeners.h"

/// A pop-up made of one document, centred on the pop-up's position.
///
/// No tap reaches what was opened before it, not even while its own lock has switched its buttons off.
class ModalPopup : public engine::Layer, public flash::SymbolActionListener, public LockClass {
public:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return isVisible(); }

    using SymbolActionListener::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) final;

protected:
    explicit ModalPopup(const std::string& file, const std::string& folder = "gui");

    flash::FlashItem* document() const { return document_; }

    /// A tap has ended on a named part. Never called while the pop-up is locked; it may remove the pop-up.
    virtual void onTap(flash::MySpriteBatchNode& part) = 0;

private:
    flash::FlashItem* document_;
};
