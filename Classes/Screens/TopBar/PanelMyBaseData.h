#pragma once

#include "Engine/Scene/Node.h"
#include "Toolkit/Popups/PopupDelegates.h"

class LockClass;

namespace flash {
class FlashItem;
class MySpriteBatchNode;
class TextItem;
}  // namespace flash

/// Fills the top bar with the player's level, experience and money, and opens the shop from its buttons.
///
/// It is no node: it binds to a document that its owner has added to a parent, and keeps alive.
class PanelMyBaseData : public engine::Object {
public:
    PanelMyBaseData();

    /// The document's parent becomes the host, over which the shop opens.
    void load(flash::FlashItem* item);

    /// Shows nothing without a player.
    void updateAll();
    void updateMoney();
    void setExp(int exp);
    void setLV(int level);
    void setPCoin(int amount);
    void setGameCoin(int amount);

    /// True when the part was one of the shop buttons, and the shop has opened.
    bool panelTouchedEnd(flash::MySpriteBatchNode* node, engine::Point point);
    void popupShop_Close(void* popup);

private:
    void initPopupDlg();

    zqLib::ZQPtr<PopupMessageDlg> shopClosed_;
    flash::TextItem* expText_ = nullptr;
    flash::TextItem* levelText_ = nullptr;
    flash::TextItem* pCoinText_ = nullptr;
    flash::TextItem* gameCoinText_ = nullptr;
    flash::MySpriteBatchNode* levelBar_ = nullptr;
    engine::Node* host_ = nullptr;
    bool shopIsOpen_ = false;
};
