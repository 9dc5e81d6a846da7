#include "Server/Services/DailyServerClass.h"

#include "Server/Messages/ProgressMessages.h"

DailyServerClass::DailyServerClass() : Service({packet_type::kDailyMission}) {}

void DailyServerClass::send_DailyState(int dailyState, int dailyValue) {
    auto* request = zqLib::NEW<GM_DailyMission>();
    request->dailyState = dailyState;
    request->dailyValue = dailyValue;
    send(request);
}

void DailyServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_DailyMission>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_DailyData(reply.dailyState, reply.MissionID, reply.item_type, reply.item_id,
                               reply.doCount, reply.wantCount, reply.isPass);
    });
}
