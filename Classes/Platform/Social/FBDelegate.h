#pragma once

#include <string>
#include <vector>

#include "ZQLib/WeakListener.h"

/// Hears the social network's results, on the main thread. One that is destroyed is forgotten by itself.
class FBDelegate : public zqLib::WeakListener {
public:
    virtual void loginSuccess() {}
    virtual void loginError(const std::string& /*message*/) {}
    virtual void logout() {}
    /// With the ids of the friends who were invited; none when it failed.
    virtual void InviteFriend(int /*result*/, const std::vector<std::string>& /*ids*/) {}
    virtual void PostMyWall(int result);
};
