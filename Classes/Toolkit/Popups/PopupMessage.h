/*
 * Declares a message layer that is its own symbol listener, so a finished touch on the document
 * comes straight to `touchedEnd`.
 */
#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "flash/Listeners.h"

/// A document that plays once, and closes at any touch.
class PopupMessage : public engine::Layer, public flash::SymbolActionListener {
public:
    static PopupMessage* create(const std::string& folder, const std::string& file, engine::Node* parent,
                                PopupMessageDlg* delegate);

    PopupMessage(const std::string& folder, const std::string& file);

    using SymbolActionListener::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point point) override;

private:
    // `create` sets it after construction; when it is null, the pop-up closes without a report.
    zqLib::ZQPtr<PopupMessageDlg> delegate_;
};
