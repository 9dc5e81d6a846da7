/*
 * Fills one page of a lobby's pager from a stage's data, with the texts and pictures going into
 * named places of the card. The track is a small document of its own, chosen by the stage's path
 * number.
 */
#include "FrontEnd/Lobby/RaceCard.h"

#include "DataBase/Rows/PointInfo.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kTrackFrame = 1;  // the outline without the race's markers
constexpr float kTrackScale = 0.7F;

engine::Node* trackOf(const PointInfo& stage) {
    // A pathResID of 12 loads "racepath_12.fl".
    auto* track = flash::FlashItem::createItemFromApp(
        "racepath", CommonFunc::getStrWithInt("racepath_", stage.pathResID, ".fl"));
    track->gotoAndStop(kTrackFrame);
    track->setScale(kTrackScale);
    return track;
}

}  // namespace

void showStageOnCard(flash::SymbolItem& card, const PointInfo* stage, const std::string& title) {
    parts::setText(&card, "race_name", title);
    parts::put(&card, "bg_pos", stage ? engine::Sprite::create("image/pointimg/" + stage->pngName) : nullptr);
    parts::put(&card, "path_pos", stage ? trackOf(*stage) : nullptr);
    // The title and both pictures are dealt with above, so they are also set for a page without a
    // stage. Everything below reads the stage.
    if (!stage) return;
    parts::putWords(&card, "terrain",
                    CommonFunc::getStrWithInt("terrain/terrain_", stage->attribute, ".png"));
    parts::setText(&card, "round_num", std::to_string(stage->roundNum));
    parts::setText(&card, "exp", std::to_string(stage->exp));
    // The cast drops the fraction: 1250.9 is shown as 1250.
    parts::setText(&card, "path_length", std::to_string(static_cast<int>(stage->pathLength)));
}
