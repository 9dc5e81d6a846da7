#pragma once

#include <vector>

#include "Engine/Widgets/TableView.h"
#include "Screens/Common/ModalPopup.h"
#include "Server/Records/AnnouncementData.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// The server's announcements, as a list with a scroll bar.
class PopupAnnouncement : public ModalPopup, public flash::CellUpdate, public engine::TableViewDelegate {
public:
    /// An empty list is logged as an error, and gives a pop-up that can only be closed.
    static PopupAnnouncement* create(Node* parent, const std::vector<AnnouncementData>& announcements,
                                     PopupMessageDlg* closed);

    PopupAnnouncement(std::vector<AnnouncementData> announcements, PopupMessageDlg* closed);

    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;
    void scrollViewDidScroll(engine::ScrollView* /*view*/) override { scrollVBar(); }

private:
    static void setAnnouncement(flash::SymbolItem* cell, const AnnouncementData& announcement);
    void scrollVBar();
    void onTap(flash::MySpriteBatchNode& part) override;

    std::vector<AnnouncementData> announcements_;
    zqLib::ZQPtr<PopupMessageDlg> closed_;
    flash::SymbolItem* bar_;
    float fullBarScale_;
};
