/*
 * Fills a card from the local player's stored equipment. The parts in use are first put together
 * as a car, then gathered as three lines, each pairing a part and its value with places on the
 * card. One loop writes the value, the symbol and the terrain arrow for each line.
 */
#include "FrontEnd/Lobby/CarCard.h"

#include "DataBase/DataBase.h"
#include "Game/GameScene/Cars/Car.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Labels/StripLabel.h"
#include "flash/FlashItem.h"

namespace {

constexpr float kCarScale = 0.7F;
constexpr const char* kValueGlyphs = ".0123456789";
constexpr const char* kArrowGlyphs = ".0123456789a";

struct PartLine {
    GameDefine::ITEM_TYPE type;
    int id;
    int value;
    std::string valuePart;
    std::string arrowPart;
};

/// Null when the terrain makes no difference to the part.
engine::Node* terrainArrow(const PartLine& line, int terrain) {
    const DressInfo* part = DataBase::share()->getDressInfo(line.type, line.id);
    // An unknown part counts as 1, which means no effect and so no arrow.
    const float scale = part ? part->getTerrainScale(terrain) : 1;
    if (scale == 1) return nullptr;
    // A head's scale is on the fuel that the car burns, so there less is better.
    const bool helps = line.type == GameDefine::ItemHead ? scale < 1 : scale > 1;
    auto* arrow = UserDefLabel::create(kArrowGlyphs, "image", helps ? "go_up.png" : "go_down.png");
    arrow->setString("a");
    return arrow;
}

}  // namespace

void showPlayersCar(flash::SymbolItem& card, const PointInfo* stage) {
    const DataBase* store = DataBase::share();
    parts::setText(&card, "name", store->getMyName());

    Car car(store->getMyEqCarHeadID(), store->getMyEqCarBodyID(), store->getMyEqCarTireID());
    parts::put(&card, "car_pos", car.createFlash());
    car.setScale(kCarScale);

    const PartLine lines[] = {
        {GameDefine::ItemTire, car.getTireID(), store->getMyEqCarTireAttrValue(), "speed", "car_attr_var1"},
        {GameDefine::ItemBody, car.getBodyID(), store->getMyEqCarBodyAttrValue(), "speed_uplimit",
         "car_attr_var2"},
        {GameDefine::ItemHead, car.getHeadID(), store->getMyEqCarHeadAttrValue(), "oil", "car_attr_var3"},
    };
    for (const PartLine& line : lines) {
        auto* value = UserDefLabel::create(kValueGlyphs, "image", "go.png");
        value->setString(std::to_string(line.value));
        parts::put(&card, line.valuePart, value);
        // The symbol's place is named after the value's, so `speed` leads to `speed_symbol`.
        parts::showFrame(&card, line.valuePart + "_symbol", DressInfo::getAttrOfType(line.type));
        // Without a stage, null is put here too, so no arrow is shown.
        parts::put(&card, line.arrowPart, stage ? terrainArrow(line, stage->attribute) : nullptr);
    }
}
