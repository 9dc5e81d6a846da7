/*
 * Fills a table from its own copy of the announcements and keeps a scroll bar in step with it. The
 * table gets its contents through updateCell, and scrolling comes back through scrollViewDidScroll
 * to scrollVBar, which sizes and places the bar.
 */
#include "FrontEnd/Notices/PopupAnnouncement.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/MyTableView.h"

namespace {
/// The length of the scroll bar's track, in the space of the bar's parent. The bar's origin is its lower end.
constexpr float kTrackLength = 833;
}  // namespace

PopupAnnouncement* PopupAnnouncement::create(Node* parent, const std::vector<AnnouncementData>& announcements,
                                             PopupMessageDlg* closed) {
    auto* popup = engine::make<PopupAnnouncement>(announcements, closed);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

// fullBarScale_ reads bar_, so bar_ must stay declared before it in the class.
PopupAnnouncement::PopupAnnouncement(std::vector<AnnouncementData> announcements, PopupMessageDlg* closed)
    : ModalPopup("iq_news.fl"),
      announcements_(std::move(announcements)),
      closed_(closed),
      bar_(document()->findSymbol("bar")),
      fullBarScale_(bar_ ? bar_->getScaleY() : 1) {
    ENGINE_ASSERT(!announcements_.empty(), "not set announcement datasource");
    document()->initTable("tableview", "cell", static_cast<int>(announcements_.size()), this, this,
                          engine::ScrollDirection::Vertical, flash::DragType::FreeList);
    scrollVBar();
    document()->playWithCount(1);
}

void PopupAnnouncement::updateCell(flash::MyTableView* /*table*/, flash::SymbolItem* cell, int index) {
    const bool exists = index >= 0 && index < std::ssize(announcements_);
    // Set both ways, so a cell hidden for an index past the end shows again when it is given a
    // real one.
    cell->setShow(exists);
    if (exists) setAnnouncement(cell, announcements_[index]);
}

void PopupAnnouncement::setAnnouncement(flash::SymbolItem* cell, const AnnouncementData& announcement) {
    parts::setText(cell, "title", announcement.announceText1);
    parts::setText(cell, "content", announcement.announceText2);
}

void PopupAnnouncement::scrollVBar() {
    const flash::MyTableView* table = document()->getTable();
    if (!table || !bar_) return;

    const float share = table->getViewScale().y;
    const float outOfView = std::max(0.0F, -table->minContentOffset().y);
    // The offset is 0 at the end of the list and negative above it. The clamp keeps the bar in its
    // track when the list is pulled past either end.
    const float belowView = std::clamp(-table->getContentOffset().y, 0.0F, outOfView);
    bar_->setScaleY(fullBarScale_ * share);
    // With a page of 400, a share of 0.4 and 600 below the view, the bar stands at 600 * 0.4 * 833
    // / 400 = 499.8; with nothing below, it stands at 0.
    bar_->setPositionY(belowView * share * kTrackLength / table->getPageHeight());
}

void PopupAnnouncement::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "close") return;
    if (closed_) closed_->exeClose(this);
    removeFromParent();
}
