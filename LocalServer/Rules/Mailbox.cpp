#include <algorithm>

#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/FriendMessages.h"

namespace localserver {
namespace {

/// The oldest so many; the rest show up as those are taken.
constexpr std::size_t kMailsListed = 100;

void list(Visit& visit, std::vector<MailData>& entries) {
    // Mails expire only here, so one that the player has in front of them can always be taken.
    std::erase_if(visit.player.mailbox,
                  [&](const Mail& mail) { return mail.expiresAt != 0 && mail.expiresAt <= visit.now; });
    entries.clear();
    for (const Mail& mail : visit.player.mailbox) {
        if (entries.size() == kMailsListed) break;
        MailData& entry = entries.emplace_back();
        entry.mailID = mail.id;
        entry.senderName = mail.sender;
        entry.senderUID = mail.senderID;
        entry.mailState = mail.senderID == 0 ? 0 : 1;
        entry.accountType = account_kind::kQuickStart;
        entry.itemType = static_cast<std::int8_t>(mail.item.type);
        entry.itemID = mail.item.id;
        entry.itemCount = mail.item.count;
        entry.mailTime = mail.sentAt;
    }
}

/// The reply names every id asked for, paid or not: the mailbox stays open until it has heard of each.
void take(Visit& visit, const std::vector<std::int64_t>& ids) {
    auto& mailbox = visit.player.mailbox;
    for (const std::int64_t id : ids) {
        const auto mail = std::ranges::find(mailbox, id, &Mail::id);
        if (mail == mailbox.end()) continue;
        visit.grant(mail->item);
        mailbox.erase(mail);
    }
}

void actOnMail(Visit& visit, GM_MailSystem& message) {
    if (message.mode == GM_MailSystem::kListMails) list(visit, message.mails);
    if (message.mode == GM_MailSystem::kTakeMails) take(visit, message.mailIDs);
}

}  // namespace

void addMailRules(Routes& routes) {
    routes.on(actOnMail);
}

}  // namespace localserver
