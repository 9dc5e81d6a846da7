#pragma once

#include <string>
#include <vector>

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

class DayData;

/// The log-in calendar: the twelve days around today with their rewards, and today's reward in words.
///
/// It only shows what the server has sent, and grants nothing.
class PopupDayLogin : public ModalPopup {
public:
    using Days = std::vector<zqLib::ZQPtr<DayData>>;

    /// `today` counts from 1. The delegate, which may be null, hears of the closing.
    static PopupDayLogin* create(Node* parent, int today, const Days& days, PopupMessageDlg* closed);

    PopupDayLogin(int today, const Days& days, PopupMessageDlg* closed);

    /// A reward's picture and description. Null and "" for a type that has none, and for an unknown item.
    static Node* getItemImage(int type, int itemID);
    static std::string getGetText(int type, int itemID, int amount);
    /// Adds that day's reward to the player's record on this device.
    static void GetDayLogin(int day, const Days& days);

private:
    class Item;

    void loadInterface(int today, const Days& days);
    void showToday(const DayData& record);
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> closed_;
};
