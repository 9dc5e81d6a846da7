#include "Screens/Capsule/CapsuleCard.h"

#include <array>

#include "DataBase/Rows/DressInfo.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/WallStory.h"
#include "flash/FlashItem.h"

namespace capsuleCard {

namespace {

constexpr float kFontSize = 24;
constexpr engine::Size kNameBox{320, 40};
constexpr engine::Size kDescriptionBox{400, 80};
constexpr engine::Color kInk{74, 42, 42};
constexpr engine::Point kButtonWordsPlace{5, -10};

struct Heading {
    const char* icon;
    const char* place;
    const char* words;
};

constexpr std::array<Heading, 3> kHeadings{{{"wheel_icon", "pos1", "title/t_turnEgg_tire.png"},
                                            {"body_icon", "pos2", "title/t_turnEgg_body.png"},
                                            {"roof_icon", "pos3", "title/t_turnEgg_head.png"}}};

void putText(flash::FlashItem* card, const std::string& symbol, const std::string& text, engine::Size box) {
    auto* label = engine::Label::create(text, "Marker Felt", kFontSize, box, engine::TextAlignment::Center,
                                        engine::VerticalAlignment::Center);
    label->setColor(kInk);
    parts::put(card, symbol, label);
}

void putButtonWords(flash::FlashItem* card, const std::string& symbol, const std::string& picture) {
    engine::Sprite* words = GameDefine::getWordSprite(picture);
    if (words) words->setPosition(kButtonWordsPlace);
    parts::put(card, symbol, words);
}

void setTitle(flash::FlashItem* card, int partType) {
    const Heading& heading = kHeadings.at(partType);
    parts::showFrame(card, "pos", partType);
    parts::play(card, heading.icon);
    parts::putWords(card, heading.place, heading.words);
}

}  // namespace

flash::FlashItem* getShowItemInfo(const DressInfo& part, bool isLevelUp) {
    auto* card = flash::FlashItem::createItemFromApp("gui", "egg_information.fl");
    setTitle(card, part.type);
    parts::showFrame(card, "star", part.star - 1);
    putText(card, "name", part.getName(), kNameBox);
    putText(card, "explanation", part.getInfoText(), kDescriptionBox);
    putButtonWords(card, "btn_title_pos", "btn/again.png");
    putButtonWords(card, "share_pos", "btn/t_share.png");

    parts::setShown(card, isLevelUp ? "new_property" : "levelup", false);
    if (auto* stamp = card->findSymbol(isLevelUp ? "levelup" : "new_property")) stamp->playWithCount(1);

    auto* picture =
        flash::FlashItem::createItemFromApp(carPart::folder(part.type), carPart::file(part.type, part.uid));
    parts::put(card, "pattern", picture);
    card->playWithCount(1);
    return card;
}

void share() {
    postWallStory(" เย้ๆ วันนี้ดวงดีจัง หมุนทีเดียว ก็ได้อุปกรณ์แต่งรถใหม่",
                  "เย้! วันนี้ดวงดีจังเลย หมุนกี่รอบ ก็ได้อุปกรณ์แต่งรถแจ๋วๆ ไม่เชื่อก็ลองดูสิ!");
}

}  // namespace capsuleCard
