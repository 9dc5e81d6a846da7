/*
 * Draws the garage's figures into labels and symbols of the shared document. Each comparison row
 * keeps a separate label per outcome at the same spot and fills only the one that applies, so the
 * outcome decides the look. The part panel looks up the table row for a record, then sets its
 * texts, frames, terrain icons and picture. It remembers the pictured part, so showing the same
 * one again neither reloads the picture nor repeats the sound.
 */
#include "Screens/Garage/GaragePanels.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Engine/Audio/Audio.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Common/DocumentParts.h"
#include "Server/Records/PlayerDressData.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

const std::string kDigits = ".0123456789";
const std::string kArrow = "a";

constexpr std::array kValueSymbols{"speed", "speed_uplimit", "oil"};
// The index is the icon and the value is the terrain number to ask the part for, so icon 0 reads
// terrain 5 and icon 3 reads terrain 4.
constexpr std::array kTerrainOfIcon{5, 1, 2, 4, 3};
constexpr int kTerrainPlaces = 3;
constexpr float kNoticeableEdge = 0.0001F;
constexpr float kPictureScale = 0.6F;

UserDefLabel* addLabel(flash::FlashItem& document, const std::string& symbol, const std::string& characters,
                       const std::string& strip) {
    auto* label = UserDefLabel::create(characters, "image", strip);
    if (auto* place = document.findSymbol(symbol)) place->addChild(label);
    return label;
}

}  // namespace

ComparisonRows::Result ComparisonRows::getCompareFrame(std::optional<float> equipped, float chosen) {
    // The values are compared exactly, so even a difference too small to show in the text counts
    // as better or worse.
    if (!equipped || *equipped == chosen) return Same;
    return *equipped > chosen ? Worse : Better;
}

ComparisonRows::ComparisonRows(flash::FlashItem& document) {
    const auto addLabels = [&](const std::string& symbol) {
        // The order must match Result, which is used as the index: up for Better, down for Worse,
        // plain for Same. The plain strip has no arrow character.
        return Labels{addLabel(document, symbol, kDigits + kArrow, "go_up.png"),
                      addLabel(document, symbol, kDigits + kArrow, "go_down.png"),
                      addLabel(document, symbol, kDigits, "go.png")};
    };
    for (int type = 0; type < std::ssize(rows_); ++type) {
        const std::string number = std::to_string(type + 1);
        // Frames count from 0 and symbol names from 1, so type 0 puts frame 0 into "car_attr_1".
        parts::showFrame(&document, "car_attr_" + number, type);
        rows_[type] = {addLabels(kValueSymbols[type]), addLabels("car_attr_var" + number)};
    }
}

void ComparisonRows::updateMaxAccInfo(std::optional<float> equipped, float chosen) {
    show(carPart::Tire, equipped, chosen);
}

void ComparisonRows::updateMaxSpeedInfo(std::optional<float> equipped, float chosen) {
    show(carPart::Body, equipped, chosen);
}

void ComparisonRows::updateMaxOilInfo(std::optional<float> equipped, float chosen) {
    show(carPart::Head, equipped, chosen);
}

void ComparisonRows::show(int type, std::optional<float> equipped, float chosen) {
    const Row& row = rows_.at(type);
    const Result result = getCompareFrame(equipped, chosen);
    setValueLabels(row.value, result, chosen);
    setVarLabels(row.arrow, result);
}

void ComparisonRows::setValueLabels(const Labels& labels, Result result, float value) {
    // The two other labels are emptied, or the previous outcome's text would remain beneath the
    // new one.
    for (const Result style : {Better, Worse, Same})
        labels[style]->setString(style == result ? CommonFunc::getFloatToStr(value) : "");
}

void ComparisonRows::setVarLabels(const Labels& labels, Result result) {
    // Same has no arrow, so for it both labels end up empty.
    for (const Result style : {Better, Worse})
        labels[style]->setString(style == result ? kArrow : "");
}

std::vector<int> SelectedPartPanel::terrainIcons(const DressInfo& part) {
    // A head's factor scales the fuel that is used, so for it less is better.
    const auto edge = [&](int icon) {
        // A factor of 1 is neutral. A tire with 1.2 has an edge of 0.2, while a head with 0.9 has
        // -0.1 turned into 0.1.
        const float surplus = part.getTerrainScale(kTerrainOfIcon[icon]) - 1;
        return part.type == carPart::Head ? -surplus : surplus;
    };
    std::vector<int> icons;
    for (int icon = 0; icon < std::ssize(kTerrainOfIcon); ++icon) {
        // The small threshold keeps rounding errors around 1 from earning an icon.
        if (edge(icon) > kNoticeableEdge) icons.push_back(icon);
    }
    // Tested before the cut to three, as afterwards five favourites could not be told from three.
    if (icons.size() == kTerrainOfIcon.size()) return {kAllTerrainsIcon};
    // Edges of 0.1 for road (1) and 0.3 for sand (4) give {4, 1}. Equal edges keep their icon
    // order.
    std::ranges::stable_sort(icons, std::greater{}, edge);
    if (icons.size() > kTerrainPlaces) icons.resize(kTerrainPlaces);
    return icons;
}

SelectedPartPanel::SelectedPartPanel(flash::FlashItem& document)
    : document_(&document), value_(addLabel(document, "item_attr", kDigits, "go.png")) {
    // The terrain places stay hidden until a part is shown.
    for (int place = 1; place <= kTerrainPlaces; ++place)
        parts::setShown(document_, "item_attr_" + std::to_string(place), false);
}

void SelectedPartPanel::show(const PlayerDressData& record) {
    const DressInfo* part = DataBase::share()->getDressInfo(record.dressType, record.dressUID);
    // An unknown part leaves the panel as it was, still showing the previous one.
    if (!part) return;

    parts::setText(document_, "select_name", part->getName());
    // Stars count from 1 and frames from 0, so a three-star part uses frame 2.
    parts::showFrame(document_, "select_item", part->star - 1);
    parts::showFrame(document_->findSymbol("select_item"), "star", part->star - 1);
    parts::showFrame(document_, "select_car_attr", record.dressType);
    value_->setString(CommonFunc::getFloatToStr(record.attrValue));

    const std::vector<int> icons = terrainIcons(*part);
    for (int place = 0; place < kTerrainPlaces; ++place) {
        const std::string symbol = "item_attr_" + std::to_string(place + 1);
        // Places beyond the icon count are hidden, which also clears icons left by a part with
        // more favourites.
        parts::setShown(document_, symbol, place < std::ssize(icons));
        if (place < std::ssize(icons)) parts::showFrame(document_, symbol, icons[place]);
    }
    showPicture(record.dressType, record.dressUID);
}

void SelectedPartPanel::showPicture(int type, int id) {
    // showList calls for the same part again whenever a list is reopened, so this check is hit
    // often.
    if (pictured_ == std::pair(type, id)) return;
    pictured_ = {type, id};
    engine::Audio::shared().playEffect("sound/Selectbutten.wav");
    auto* picture = flash::FlashItem::createItemFromApp(carPart::folder(type), carPart::file(type, id));
    picture->setScale(kPictureScale);
    parts::put(document_->findSymbol("select_item"), "pos", picture);
}
