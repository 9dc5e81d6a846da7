#pragma once

#include <cstdint>
#include <vector>

#include "Server/Records/MailData.h"
#include "Server/Services/Service.h"

/// Hears the replies of `MailServerClass`.
class MailServerHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_GetMailList(const std::vector<MailData>& /*mails*/) {}
    virtual void rec_DeleteMailByID(const std::vector<std::int64_t>& /*mailIDs*/) {}
};

/// The mailbox. Deleting a mail is how the player takes what it brings.
class MailServerClass : public Service<MailServerClass, MailServerHandleDlg> {
public:
    void send_GetMailList();
    void send_DeleteMailByID(const std::vector<std::int64_t>& mailIDs);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    MailServerClass();
};
