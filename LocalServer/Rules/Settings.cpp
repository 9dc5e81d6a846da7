#include <algorithm>

#include "DataBase/DataBase.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/SettingMessages.h"

namespace localserver {
namespace {

constexpr int kAdvertCount = 3;  // the word pictures "act/act_1.png" and so on
constexpr std::int64_t kAdvertHiddenSeconds = 3LL * 24 * 60 * 60;

/// The first one that the player has not hidden. There has to be one, or the game would not show the calendar
/// at log-in either; so when all are hidden, the one that was hidden longest ago comes back early.
int advertFor(const Visit& visit) {
    const auto& hiddenAt = visit.player.advertsHiddenAt;
    for (int id = 1; id <= kAdvertCount; ++id) {
        const auto hidden = hiddenAt.find(id);
        if (hidden == hiddenAt.end() || visit.now - hidden->second >= kAdvertHiddenSeconds) return id;
    }
    return std::ranges::min_element(hiddenAt, {}, [](const auto& advert) { return advert.second; })->first;
}

/// The game shows whatever it is sent, so hiding an advert is up to the server.
void hideAdvert(Visit& visit, GM_ADshow& message) {
    if (message.adID >= 1 && message.adID <= kAdvertCount)
        visit.player.advertsHiddenAt[message.adID] = visit.now;
}

void sendSettings(Visit& visit, GM_GameSet& message) {
    // The race shows its money multiplied by both of these, and a result pays what was shown.
    message.gameSetLists[DataBase::kMoneyBonusList].emplace_back().info_value = 1;
    message.gameSetValue = 1;
    message.gameSetLists[DataBase::kAdvertList].emplace_back().info_value = advertFor(visit);
    message.gameSetText = visit.catalog.text("share");
}

void sendNotifications(Visit& visit, GM_getMessage& message) {
    message.message =
        visit.catalog.text("notification_noon") + "," + visit.catalog.text("notification_evening");
}

void sendAnnouncements(Visit& visit, GM_Announce& message) {
    for (int id = 1;; ++id) {
        const std::string key = "announcement_" + std::to_string(id);
        if (visit.catalog.text(key).empty()) return;
        AnnouncementData& announcement = message.announcements.emplace_back();
        announcement.announceID = id;
        announcement.announceText1 = visit.catalog.text(key + "_title");
        announcement.announceText2 = visit.catalog.text(key);
    }
}

}  // namespace

void addSettingRules(Routes& routes) {
    routes.on(sendSettings);
    routes.on(hideAdvert);
    routes.on(sendNotifications);
    routes.on(sendAnnouncements);
}

}  // namespace localserver
