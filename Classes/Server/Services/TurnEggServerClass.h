#pragma once

#include <cstdint>
#include <vector>

#include "Server/Services/Service.h"

/// Hears the replies of `TurnEggServerClass`.
class TurnEggServerHandleDlg : public zqLib::WeakListener {
public:
    /// A draw brings no rates, and the rates come with nothing else.
    virtual void rec_TurnEgg(int /*mode*/, int /*partType*/, const std::vector<std::int16_t>& /*partIDs*/,
                             const std::vector<float>& /*attrValues*/, std::int8_t /*moneyType*/,
                             int /*cost*/, int /*getCount*/, float /*rate1*/, float /*rate2*/) {}
};

/// The capsule draw and its price rates. The modes are in `GM_TurnEgg`.
class TurnEggServerClass : public Service<TurnEggServerClass, TurnEggServerHandleDlg> {
public:
    void send_TurnEgg(int mode, int gachaID, int partType, int drawCount);
    void send_TurnEgg(TurnEggServerHandleDlg* listener, int mode, int gachaID, int partType, int drawCount);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    TurnEggServerClass();
};
