// The data store's file of hidden adverts: a count, then pairs of id and time, four bytes each.

#include <cstdio>

#include "DataBase/DataBase.h"
#include "Engine/Files/Files.h"
#include "ZQLib/CommonFunc.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

namespace {

constexpr int kHiddenSeconds = 3 * 24 * 60 * 60;

std::string advertsPath() {
    return engine::files::writableDirectory() + "hideADIDs.resdb";
}

bool isExpired(int hiddenAt) {
    // The stored time has 32 bits, so an age of more than 24 days shows as negative.
    const int age = CommonFunc::millisecondsSince(hiddenAt);
    return age < 0 || age / 1000 > kHiddenSeconds;
}

}  // namespace

void DataBase::readThreeDayHideADIDs(HiddenAdverts& adverts) {
    adverts.clear();
    flash::IFStream in;
    if (!in.openFile(advertsPath())) return;

    int count = 0;
    in >> count;
    for (int i = 0, id = 0, hiddenAt = 0; i < count && in >> id >> hiddenAt; ++i)
        adverts[id] = hiddenAt;

    if (std::erase_if(adverts, [](const auto& advert) { return isExpired(advert.second); }) > 0)
        writeThreaDayHideADIDs(adverts);
}

void DataBase::writeThreaDayHideADIDs(const HiddenAdverts& adverts) {
    flash::OFStream out;
    if (!out.openFile(advertsPath())) return;
    out << static_cast<int>(adverts.size());
    for (const auto& [id, hiddenAt] : adverts)
        out << id << hiddenAt;
}

void DataBase::writeThreeDayHideADID(int id) {
    HiddenAdverts adverts;
    readThreeDayHideADIDs(adverts);
    if (adverts.try_emplace(id, CommonFunc::getSystemTime()).second) writeThreaDayHideADIDs(adverts);
}

void DataBase::clearThreeDayHideADIDs() {
    std::remove(advertsPath().c_str());
}
