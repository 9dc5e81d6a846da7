#pragma once

#include <string>

#include "Server/Records/GameSetData.h"
#include "Server/Services/Service.h"

/// Hears the replies of `GameSetServerHandle`.
class GameSetServerHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_GameSet(const GameSetLists& /*lists*/, float /*moneyRate*/,
                             const std::string& /*text*/) {}
};

/// Fetches the server's setting lists.
class GameSetServerHandle : public Service<GameSetServerHandle, GameSetServerHandleDlg> {
public:
    void send_getGameSet();

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    GameSetServerHandle();
};
