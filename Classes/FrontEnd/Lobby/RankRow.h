#pragma once

#include <string>

#include "Engine/Scene/Node.h"
#include "Platform/Social/GetFBPhotoShow.h"
#include "Server/Records/RaceRankData.h"

class NumberLabel;

namespace flash {
class SymbolItem;
}

/// Shows a player's place, name and best time in one cell of a lobby's ranking.
///
/// It is a child of that cell, and so is used again with it for other players as the list scrolls.
class RankRow : public engine::Node {
public:
    /// Null until a row has been attached to the cell.
    static RankRow* of(flash::SymbolItem& cell);
    /// Longer places are drawn smaller, so that they fit.
    static float scaleOfRank(int rank);

    /// `photoPart` is the part of the cell that takes the player's picture.
    explicit RankRow(std::string photoPart) : photoPart_(std::move(photoPart)) {}

    void attachTo(flash::SymbolItem& cell);
    virtual void setData(const RaceRankData& data);
    const RaceRankData& data() const { return data_; }
    FBPhotoBaseLoadItem& photo() { return photo_; }

    /// The button that sends the player a key; `setData` hides it.
    void showKeyButton(bool shown);
    bool isKeyButtonAt(engine::Point point) const;

protected:
    flash::SymbolItem* cell() const { return cell_; }

private:
    class FBPhotoItem : public FBPhotoBaseLoadItem {
    public:
        explicit FBPhotoItem(const RankRow& row) : row_(row) {}

        engine::Node* getShowPos() override;
        long long getFBID() override { return row_.data_.fbID; }
        int getAccountType() override { return row_.data_.accountType; }
        int getUserID() override { return row_.data_.player_uid; }

    private:
        const RankRow& row_;
    };

    std::string photoPart_;
    RaceRankData data_;
    FBPhotoItem photo_{*this};
    flash::SymbolItem* cell_ = nullptr;
    NumberLabel* rank_ = nullptr;
};
