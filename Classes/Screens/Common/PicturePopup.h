#pragma once

#include "Screens/Common/ModalPopup.h"
#include "flash/MyTableView.h"

/// A pop-up of the events' document: one picture in a frame that scrolls when the picture is the taller.
///
/// The adverts and the event information share the document. Each sets its tick box and closes itself.
class PicturePopup : public ModalPopup, public flash::CellUpdate {
public:
    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;

protected:
    /// The picture may be null, and the frame then stays empty.
    explicit PicturePopup(engine::Node* picture);

private:
    engine::Ref<engine::Node> picture_;
};
