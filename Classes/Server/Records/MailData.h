#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <string>

/// One mail of the mailbox and the item that it brings.
class MailData : public ServerRecord {
public:
    void layout(Wire& wire) override;

    std::int64_t mailID = 0;
    std::string senderName;
    std::int8_t mailState = 0;  ///< chooses the button of the mail's row
    int senderUID = 0;
    int itemID = 0;
    int itemCount = 0;
    std::int64_t mailTime = 0;
    /// 0 tire, 1 body, 2 head, 3 stars, 4 P-coins, 5 a friend's message, 7 a special item.
    std::int8_t itemType = 0;
    std::int8_t accountType = 0;  ///< of the sender, like the next two
    std::string openIDtype;
    std::int64_t fbID = 0;
};
