#pragma once

#include <string>

#include "Server/Services/Service.h"

/// Hears the replies of `InviteServerHandle`.
class InviteServerHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_InviteContent(const std::string& /*code*/, int /*value1*/, int /*result*/,
                                   int /*value2*/, int /*value3*/) {}
};

/// Redeems an invitation code.
class InviteServerHandle : public Service<InviteServerHandle, InviteServerHandleDlg> {
public:
    void send_InviteSet(const std::string& code);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    InviteServerHandle();
};
