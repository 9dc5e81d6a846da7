#pragma once

#include <string>

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Explains the event races with one picture, which scrolls when it is long.
class PopupPVPInfo : public ModalPopup, public flash::CellUpdate {
public:
    /// `picture` is a word picture, such as "act/featured_events.png". The delegate may be null.
    static PopupPVPInfo* create(Node* parent, PopupMessageDlg* closed, const std::string& picture);

    PopupPVPInfo(PopupMessageDlg* closed, const std::string& picture);

    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;

private:
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> closed_;
    engine::Ref<Node> picture_;
};
