#pragma once

#include <string>

#include "Platform/Social/GetFBPhotoShow.h"
#include "Screens/Common/ModalPopup.h"
#include "flash/MyTableView.h"

class PopupLoading;

/// What the mailbox and the friends pop-up share: a list whose rows hold a player's picture, a message and
/// one button.
///
/// It locks its opener when it first enters the scene, and unlocks it in `closeUI`. A row is told its
/// contents anew whenever it comes into view, and a tap is known by its index, so the list behind it may be
/// replaced at any time before `showRows`.
class PlayerListPopup : public ModalPopup, public flash::MyTableViewDelegate, public flash::CellUpdate {
public:
    void onEnter() override;
    void closeUI();

    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) final;
    using MyTableViewDelegate::tableCellTouched;
    void tableCellTouched(flash::MyTableView* table, engine::TableViewCell* cell, int index,
                          engine::Point point) final;

protected:
    struct Row {
        int userID = 0;
        int accountType = 0;
        long long socialID = 0;
        std::string message;
        std::string icon;  ///< of the button, a picture file
        std::string word;  ///< of the button, a word picture
        bool isEnabled = true;
        bool isFromGame = false;
    };

    PlayerListPopup(const std::string& file, LockClass* opener);

    /// Once, on first entering the scene.
    virtual void open() = 0;
    virtual int rowCount() const = 0;
    /// These two get only indices below `rowCount`.
    virtual Row rowAt(int index) const = 0;
    virtual void onRowButton(int index) = 0;

    /// Brings the table up to date, and leaves it scrolled where it is.
    void showRows();
    void showRowsFromTop();
    PopupLoading* busyIndicator() const { return busy_; }

private:
    class RowPicture;

    void showPicture(flash::SymbolItem& cell, const Row& row);

    LockClass* opener_;
    GetFBPhotoShow photos_;
    PopupLoading* busy_;
    bool isOpen_ = false;
};
