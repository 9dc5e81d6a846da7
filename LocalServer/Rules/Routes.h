#pragma once

#include <functional>
#include <map>

class GameDataHeader;

namespace localserver {

class Visit;

/// Which rule answers which message.
///
/// A rule turns the request into its reply in place, so whatever it leaves alone is echoed. Where the
/// reply's fields travel in the request too, the rule overwrites them: they are the client's claims.
class Routes {
public:
    static Routes all();

    template <class Message>
    void on(void (*rule)(Visit&, Message&)) {
        rules_[Message::kType] = [rule](Visit& visit, GameDataHeader& message) {
            rule(visit, static_cast<Message&>(message));
        };
    }

    /// A message without a rule is its own reply.
    void serve(Visit& visit, GameDataHeader& message) const;

private:
    std::map<int, std::function<void(Visit&, GameDataHeader&)>> rules_;
};

// One for each file of rules.
void addProfileRules(Routes& routes);
void addSettingRules(Routes& routes);
void addKeyRules(Routes& routes);
void addRacingRules(Routes& routes);
void addRankingRules(Routes& routes);
void addShopRules(Routes& routes);
void addGarageRules(Routes& routes);
void addDailyRules(Routes& routes);
void addFriendRules(Routes& routes);
void addInvitationRules(Routes& routes);
void addMailRules(Routes& routes);

}  // namespace localserver
