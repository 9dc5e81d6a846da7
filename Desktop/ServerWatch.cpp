#include "Desktop/ServerWatch.h"

#include <cctype>

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"

namespace desktop {
namespace {

/// How often the game looks whether its local server is still there.
constexpr float kLookSeconds = 1;

/// The server words its reasons to follow its own name; in the box a reason opens the sentence.
std::string asSentence(std::string reason) {
    if (!reason.empty())
        reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason;
}

}  // namespace

ServerWatch::ServerWatch(ServerProcess& server) : server_(server) {
    ticker_.start(kLookSeconds, [this](float) { look(); });
}

void ServerWatch::look() {
    try {
        if (!server_.restartIfEnded()) return;
        engine::logWarning("The local server had ended; it has been started again");
        DataBase::share()->updateAddress = server_.updateAddress();
        told_.clear();
    } catch (const ServerProcess::Error& error) {
        engine::logWarning("Cannot start the local server again: %s", error.what());
        // Each look tries again, and would otherwise put the same box up every second.
        if (told_ == error.what()) return;
        told_ = error.what();
        connection_complaint::kServerCannotStart.show(asSentence(told_));
    }
}

}  // namespace desktop
