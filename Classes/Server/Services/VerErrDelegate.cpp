/*
 * Works out from the title flag, the server's answer and the reported versions whether play may go
 * on. `takeServerState` sets only `server_`, while `rec_verErr` works out `state_` anew each time.
 * `mayLeaveTitle` needs both, so maintenance blocks it at once, although `state_` shows it only
 * from the next `rec_verErr` on.
 */
#include "Server/Services/VerErrDelegate.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Server/Messages/LoginMessages.h"

namespace {

// Wants a lower-case scheme with at least one byte after it, so the scheme alone fails.
bool isWebAddress(std::string_view text) {
    const auto hasScheme = [&](std::string_view scheme) {
        return text.starts_with(scheme) && text != scheme;
    };
    // With a signed `char`, the bytes of non-ASCII text would be negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(text, isBlankOrControl);
}

}  // namespace

VerErrDelegate* VerErrDelegate::singleton(bool destroy) {
    static VerErrDelegate* instance = nullptr;
    if (!destroy && !instance) instance = new VerErrDelegate;
    if (destroy && instance) std::exchange(instance, nullptr)->release();
    return instance;
}

void VerErrDelegate::setInTitle(bool inTitle) {
    inTitle_ = inTitle;
    if (inTitle) server_ = Server::NotAsked;
}

void VerErrDelegate::takeServerState(const std::string& serverState) {
    if (serverState == GM_VerErr::kMaintenance) {
        server_ = Server::UnderMaintenance;
        return;
    }
    // Any text but the maintenance one opens the server, even an empty or refused one; the stored
    // address then stays as it was.
    server_ = Server::Open;
    if (isWebAddress(serverState))
        DataBase::share()->updateAddress = serverState;
    else if (!serverState.empty())
        engine::logWarning("The server's update address is not a web address and was ignored");
}

void VerErrDelegate::rec_verErr(const char* gameVersion, const char* dataVersion) {
    const DataBase* store = DataBase::share();
    state_ = State::Clear;
    if (store->gameVersion != gameVersion) {
        engine::logWarning("game ver err, new = %s, now = %s", gameVersion, store->gameVersion.c_str());
        state_ = State::GameOutdated;
    }
    if (!inTitle_ && store->dataVersion != dataVersion) {
        engine::logWarning("data ver err, new = %s, now = %s", dataVersion, store->dataVersion.c_str());
        state_ = State::DataOutdated;
    }
    // Comes last, so an outdated game is reported even during maintenance.
    if (state_ == State::Clear && inTitle_ && server_ == Server::UnderMaintenance)
        state_ = State::Maintenance;
}

bool VerErrDelegate::mayLeaveTitle() const {
    return inTitle_ && state_ == State::Clear && server_ == Server::Open;
}
