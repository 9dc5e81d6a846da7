#pragma once

#include <cstdint>

#include "Server/Services/Service.h"

/// Hears the replies of `RecordAD_show`.
class RecordAD_showHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_ADShow(int /*adID*/, std::int64_t /*value*/) {}
};

/// Tells the server which adverts were shown. No reply is awaited.
class RecordAD_show : public Service<RecordAD_show, RecordAD_showHandleDlg> {
public:
    void send_ADShow(int adID);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    RecordAD_show();
};
