#pragma once

#include <cstdint>

#include "Server/Services/Service.h"

/// Hears the replies of `BusinessServerClass`.
class BusinessServerHandleDelegate : public zqLib::WeakListener {
public:
    virtual void rec_buySpecialInGame(int /*specialID*/, std::int8_t /*moneyType*/, int /*price*/) {}
};

/// Special pieces bought during a race. The race shows its result only once all are paid for.
class BusinessServerClass : public Service<BusinessServerClass, BusinessServerHandleDelegate> {
public:
    void send_buySpecialInGame(int specialID);

    /// The purchases sent and not yet answered.
    int getSendCount() const { return sendCount_; }

    /// Stops waiting for replies that may be lost, which would otherwise hold up every later result.
    static void forgetUnansweredPurchases();

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    BusinessServerClass();

    int sendCount_ = 0;
};
