#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "flash/Listeners.h"

/// A box made of one document of the folder "load", centred on the box's position.
///
/// The document listens for touches by itself; a modal shell that takes them first hands them to the box.
class DocumentBox : public engine::Layer, public flash::SymbolActionListener {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void onEnter() override;

protected:
    explicit DocumentBox(const std::string& file);

    flash::FlashItem* document() const { return document_; }

private:
    flash::FlashItem* document_;
};
