/*
 * Makes sprites for treasure parts from their file names, and lights the star marks of a flash
 * page by switching each mark between two frames.
 */
#include "Screens/Treasure/TreasureParts.h"

#include "DataBase/DataBase.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"

namespace treasure {

engine::Node* picture(const std::string& name) {
    return engine::Sprite::create("image/treasure/" + name + ".png");
}

engine::Node* partPicture(int partID) {
    const PartInfo* part = DataBase::share()->getPartInfoByID(partID);
    return part ? picture(part->getFileName()) : nullptr;
}

std::string markName(int number) {
    return (number < 10 ? "st_0" : "st_") + std::to_string(number);
}

// With `first` 4, `count` 3 and `stars` 2, "st_04" and "st_05" show frame 1 and "st_06" shows
// frame 0.
void showStars(flash::MySpriteBatchNode* page, int first, int count, int stars) {
    for (int mark = 0; mark < count; ++mark)
        parts::showFrame(page, markName(first + mark), mark < stars ? 1 : 0);
}

}  // namespace treasure
