#pragma once

#include <cstdint>

#include "Server/Services/Service.h"

/// Hears the replies of `DailyServerClass`.
class DailyServerHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_DailyData(int /*dailyState*/, int /*missionID*/, int /*itemType*/, int /*itemID*/,
                               int /*doneCount*/, int /*wantedCount*/, std::int8_t /*isPass*/) {}
};

/// The day's mission and its slot machine.
class DailyServerClass : public Service<DailyServerClass, DailyServerHandleDlg> {
public:
    /// The two values are explained in `GM_DailyMission`.
    void send_DailyState(int dailyState, int dailyValue);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    DailyServerClass();
};
