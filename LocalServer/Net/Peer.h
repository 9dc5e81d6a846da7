#pragma once

#include "LocalServer/Rules/Accounts.h"
#include "LocalServer/Rules/RateLimit.h"

namespace localserver {

/// What the server keeps of one client's connection for as long as it is open.
struct Peer {
    RateLimit accountsMade{Accounts::kAccountsAtOnce, Accounts::kSecondsPerAccount};
};

}  // namespace localserver
