#pragma once

#include <string>

#include "Engine/Base/Object.h"
#include "Server/Services/ServerHandleDelegate.h"

/// The version gate: decides whether the player may go on, given the server's versions and state.
///
/// Every service reports each packet to it, so one packet may be reported several times.
class VerErrDelegate : public engine::Object, public ServerHandleDelegate {
public:
    enum class State { Clear, GameOutdated, DataOutdated, Maintenance };

    static VerErrDelegate* singleton(bool destroy = false);

    /// On the title only the game version counts, since the data is about to be updated. Entering the
    /// title forgets the answer to the last version check.
    bool getInTitle() const { return inTitle_; }
    void setInTitle(bool inTitle);

    /// Takes the text of an accepted reply to the title's version check: maintenance, or else the
    /// address of the resource updates.
    void takeServerState(const std::string& serverState);

    void rec_verErr(const char* gameVersion, const char* dataVersion) override;

    /// What the last packet showed. When both versions differ it is `DataOutdated`.
    State state() const { return state_; }

    /// True on the title once the version check has been answered, and nothing stands in the way.
    /// It does not wait for other replies, which may never come.
    bool mayLeaveTitle() const;

private:
    enum class Server { NotAsked, Open, UnderMaintenance };

    State state_ = State::Clear;
    Server server_ = Server::NotAsked;
    bool inTitle_ = true;
};
