/*
 * Reads the scenery of a race and builds the document names of its pictures from the ids. The name
 * getters check their index before they use it, so a wrong one gives a bare prefix and does not
 * read outside the arrays.
 */
#include "DataBase/Rows/RaceBgInfo.h"

#include "DataBase/Tables/Cells.h"
#include "ZQLib/CommonFunc.h"

int RaceBgInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    cells::readAll(stream, sid, scrollLength, skyIDs[0], skyIDs[1], skyIDs[2], roadID);
    // The five objects follow as three cells each, which makes 21 cells in a row.
    for (Object& object : objects)
        cells::readAll(stream, object.oid, object.zOrder, object.frequency);
    return 1;
}

std::string RaceBgInfo::getSkyNameByID(int index) const {
    // With skies 4, 5 and 6, index 2 gives "racebg_up_5".
    return "racebg_up_" +
           (index >= 1 && index <= std::ssize(skyIDs) ? convertIntToStr(skyIDs[index - 1]) : "");
}

std::string RaceBgInfo::getRoadNameByID(int index) const {
    return "racebg_dn_" + (index == 1 ? convertIntToStr(roadID) : "");
}

std::string RaceBgInfo::getObjNameByID(int index) const {
    return "racebg_mid_" +
           (index >= 0 && index < std::ssize(objects) ? convertIntToStr(objects[index].oid) : "");
}

void RaceBgInfo::splitLayout(const std::string& text, std::vector<std::int8_t>& layout) {
    std::vector<std::string> pieces;
    CommonFunc::strSplit(text, "-", pieces);
    layout.clear();
    // A piece without a number becomes 0, and one beyond the range of an int8_t wraps: 200 is
    // stored as -56.
    for (const std::string& piece : pieces)
        layout.push_back(static_cast<std::int8_t>(cells::leadingInteger(piece)));
}

std::string convertIntToStr(int number) {
    return std::to_string(number);
}
