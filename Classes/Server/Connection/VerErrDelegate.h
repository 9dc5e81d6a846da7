#pragma once

#include <string>

#include "Server/Services/ServerHandleDelegate.h"
#include "Toolkit/Boxes/ConfirmBox.h"

/// The version gate: stops the player with a box when the game or its data is out of date or the server is
/// under maintenance, and otherwise lets the title go on to the resource update.
///
/// Every service reports each packet to it, so one packet may be reported several times.
class VerErrDelegate : public engine::Object, public ServerHandleDelegate, public ConfirmBoxDelg {
public:
    enum class State { Clear, GameOutdated, DataOutdated, Maintenance, UnreadableCheck };

    static VerErrDelegate* singleton(bool destroy = false);

    /// On the title only the game version counts, since the data is about to be updated. Entering the
    /// title forgets the answer to the last version check.
    bool getInTitle() const { return inTitle_; }
    void setInTitle(bool inTitle);

    /// Takes the text of an accepted reply to the title's version check: maintenance, or else the
    /// address of the resource updates.
    void takeServerState(const std::string& serverState);
    /// The title's version check came back in a shape that cannot be read: the title then tells the
    /// player that the connection failed, and takes touches again.
    void takeUnreadableCheck();

    void rec_verErr(const char* gameVersion, const char* dataVersion) override;

    /// What the last packet showed. When both versions differ it is `DataOutdated`.
    State state() const { return state_; }

    /// Shows the text above every scene, unless a box of the gate is open already.
    void createMsgBox(const std::string& text);
    void click(bool yes) override;

private:
    enum class Server { NotAsked, Open, UnderMaintenance, Unreadable };

    void stopPlayer(State reason, int textID);
    void leaveTitle();

    engine::WeakRef<ConfirmBox> box_;
    State state_ = State::Clear;
    Server server_ = Server::NotAsked;
    bool inTitle_ = true;
};
