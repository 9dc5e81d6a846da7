/*
 * Fills one table from packet type to rule, then serves a message by a single lookup in it.
 */
#include "LocalServer/Rules/Routes.h"

#include "Server/Messages/GameDataHeader.h"

namespace localserver {

Routes Routes::all() {
    Routes routes;
    // Registering overwrites, so if two groups claimed one type, the later here would win.
    for (const auto add :
         {addProfileRules, addSettingRules, addKeyRules, addRacingRules, addRankingRules, addShopRules,
          addGarageRules, addDailyRules, addFriendRules, addInvitationRules, addMailRules})
        add(routes);
    return routes;
}

void Routes::serve(Visit& visit, GameDataHeader& message) const {
    if (const auto rule = rules_.find(message.packetTypeDefine()); rule != rules_.end())
        rule->second(visit, message);
}

}  // namespace localserver
