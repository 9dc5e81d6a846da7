#pragma once

#include <vector>

class GM_InitData;
class PlayerData;

/// Copies what a screen wants to keep out of a reply, which ends with the call that delivers it.
class ServerClientConvert {
public:
    /// There is no state, so the flag that destroys other singletons only makes the answer null.
    static ServerClientConvert* singleton(bool destroy = false);

    static void initPlayerData_s2c(const GM_InitData* reply, PlayerData* target);
    static void updateHasSendGiftFriendID(const std::vector<int>& source, std::vector<int>& target);
};
