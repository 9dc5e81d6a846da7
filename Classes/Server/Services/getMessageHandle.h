#pragma once

#include <string>

#include "Server/Services/Service.h"

/// Hears the replies of `getMessageHandle`.
class getMessageHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_geteMessage(const std::string& /*message*/) {}
};

/// Fetches the texts of the two daily notifications, and stores them while it has a listener.
class getMessageHandle : public Service<getMessageHandle, getMessageHandleDlg> {
public:
    void send_getMessage();

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    getMessageHandle();
};
