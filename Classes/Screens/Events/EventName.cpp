/*
 * Looks a race up in the featured-race cache and turns its position there into a text number, so
 * reordering the cache changes the names.
 */
#include "Screens/Events/EventName.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Server/Records/FeaturedRaceData.h"

namespace {
constexpr int kFirstNameText = 76;
constexpr int kNamedEvents = 3;
}  // namespace

std::string nameOfEvent(int raceID) {
    const auto& events = DataBase::share()->featuredRaceCache.datas;
    const auto event = std::ranges::find_if(events, [&](const auto& one) { return one->race_uid == raceID; });
    const auto place = static_cast<int>(event - events.begin());
    // An unknown race gets the list's size as its place, which can be below 3, so the end check is
    // needed too.
    if (event == events.end() || place >= kNamedEvents) return {};
    return LanguageTextReader::share()->getUI(kFirstNameText + place);
}
