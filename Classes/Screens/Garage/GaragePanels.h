#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

class DressInfo;
class PlayerDressData;
class UserDefLabel;

namespace flash {
class FlashItem;
}

/// The garage's three rows that hold the chosen parts' values against the equipped ones.
class ComparisonRows {
public:
    enum Result { Better = 0, Worse = 1, Same = 2 };

    /// `Same` when there is nothing to compare with.
    static Result getCompareFrame(std::optional<float> equipped, float chosen);

    explicit ComparisonRows(flash::FlashItem& document);

    /// For the tire, the body and the head.
    void updateMaxAccInfo(std::optional<float> equipped, float chosen);
    void updateMaxSpeedInfo(std::optional<float> equipped, float chosen);
    void updateMaxOilInfo(std::optional<float> equipped, float chosen);

private:
    using Labels = std::array<UserDefLabel*, 3>;  // by `Result`

    struct Row {
        Labels value;
        Labels arrow;
    };

    static void setValueLabels(const Labels& labels, Result result, float value);
    static void setVarLabels(const Labels& labels, Result result);
    void show(int type, std::optional<float> equipped, float chosen);

    std::array<Row, 3> rows_{};  // by part type
};

/// The garage's panel about one part: its picture, name, stars, value and favourite terrains.
class SelectedPartPanel {
public:
    /// The icon of a part that does well everywhere; 0 to 4 are ice, road, grass, mud and sand.
    static constexpr int kAllTerrainsIcon = 5;

    /// Up to three, the strongest first.
    static std::vector<int> terrainIcons(const DressInfo& part);

    explicit SelectedPartPanel(flash::FlashItem& document);

    void show(const PlayerDressData& record);

private:
    void showPicture(int type, int id);

    flash::FlashItem* document_;
    UserDefLabel* value_;
    std::optional<std::pair<int, int>> pictured_;  // type and id
};
