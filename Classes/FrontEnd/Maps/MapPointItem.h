#pragma once

#include <memory>
#include <vector>

#include "FrontEnd/Maps/CountryMapScene.h"

/// One stage on the country map: its numbered button, its stars, and the portraits of those who are there.
class CountryMapScene::PointItem {
public:
    enum class SelectType { Locked = 0, Selected = 1, Open = 2 };

    /// The symbol belongs to the map, which must outlive the item.
    PointItem(flash::SymbolItem& symbol, const PointInfo& info);
    PointItem(const PointItem&) = delete;
    PointItem& operator=(const PointItem&) = delete;
    ~PointItem();

    int getID() const;
    flash::SymbolItem& getSymbol() const { return symbol_; }
    /// Where the aircraft stands, in world space.
    engine::Point getParkingPlace() const;

    SelectType getSelect() const { return select_; }
    void setSelect(SelectType select);
    void setStars(int count);

    /// Takes away the portraits; each `addFriend` then fills the next of three places.
    void clearFriends();
    void addFriend(GetFBPhotoShow& photos, const PointPlayerData& player);

    /// Whether a tap that ended on that part, at that point, is meant for this stage.
    bool takesTouch(const Node* part, engine::Point point) const;

    /// The flight line to the next stage; null for a country's last.
    GameAirline* nextLine = nullptr;
    /// The one from the stage before; null for a country's first.
    GameAirline* previousLine = nullptr;

private:
    class FriendItem;

    void showPortrait(int slot, engine::Sprite& picture);

    flash::SymbolItem& symbol_;
    const PointInfo& info_;
    flash::SymbolItem* button_;
    flash::SymbolItem* numberPlace_;
    std::vector<std::unique_ptr<FriendItem>> friends_;
    SelectType select_ = SelectType::Locked;
};
