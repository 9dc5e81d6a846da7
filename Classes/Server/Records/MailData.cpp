/*
 * Gives the wire order of a mail, which differs from the declaration order.
 */
#include "Server/Records/MailData.h"

#include "Server/Records/Wire.h"

void MailData::layout(Wire& wire) {
    wire(mailID, senderName, mailState, senderUID, itemType, itemID, itemCount, mailTime);
    wire(accountType, openIDtype, fbID);
}
