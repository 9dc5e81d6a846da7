#pragma once

#include <cstdint>
#include <map>

#include "Server/Services/Service.h"

/// Hears the replies of `UIBuilderServerClass`.
class UIBuilderServerHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_UIDatas(int /*uiID*/, const std::map<std::int16_t, std::int16_t>& /*values*/) {}
};

/// Fetches the values of a pop-up that the server describes.
class UIBuilderServerClass : public Service<UIBuilderServerClass, UIBuilderServerHandleDlg> {
public:
    void send_GetUIDatas(int uiID);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    UIBuilderServerClass();
};
