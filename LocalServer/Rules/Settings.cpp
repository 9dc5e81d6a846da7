#include "DataBase/DataBase.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/SettingMessages.h"

namespace localserver {
namespace {

constexpr int kAdvert = 1;  // the word picture "act/act_1.png"

void sendSettings(Visit& visit, GM_GameSet& message) {
    // The race shows its money multiplied by both of these, and a result pays what was shown.
    message.gameSetLists[DataBase::kMoneyBonusList].emplace_back().info_value = 1;
    message.gameSetValue = 1;
    // Without an advert the game would not show the calendar at log-in either.
    message.gameSetLists[DataBase::kAdvertList].emplace_back().info_value = kAdvert;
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
    routes.on(sendNotifications);
    routes.on(sendAnnouncements);
}

}  // namespace localserver
