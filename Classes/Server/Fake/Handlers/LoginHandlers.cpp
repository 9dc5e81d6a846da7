// The fake handshake and log-in.

#include "BuildSettings.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FK_ConnectPacket.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Messages/LoginMessages.h"

namespace {

using Command = FKLoginClientClass::Command;

constexpr char kEndOfValue = 'E';
constexpr int kCommandCount = static_cast<int>(Command::Reset) + 1;
// An index into the keywords is cast straight to a Command, so the two must have the same length
// and order. This checks the length.
static_assert(std::size(settings::kFakeLoginKeywords) == kCommandCount);

struct Account {
    int uid = 0;
    std::optional<Command> command;
    int value = 0;
};

int numberIn(const std::string& text) {
    return zqLib::ZQString(text).intValue();
}

// A keyword followed by 12E3 gives value 12 and uid 3. The separator is looked for after the
// keyword, so an E within the keyword does no harm. Text without a keyword or without a uid after
// the E is read as a plain uid.
Account parseAccount(const std::string& text) {
    for (int index = 0; index < kCommandCount; ++index) {
        const std::string_view keyword = settings::kFakeLoginKeywords[index];
        if (!text.starts_with(keyword)) continue;
        const std::string rest = text.substr(keyword.size());
        const auto end = rest.find(kEndOfValue);
        if (end == std::string::npos) continue;
        if (end + 1 == rest.size()) break;
        return {numberIn(rest.substr(end + 1)), static_cast<Command>(index), numberIn(rest.substr(0, end))};
    }
    return {numberIn(text)};
}

void obey(Command command, int value, FKDBPlayerData& player) {
    switch (command) {
        case Command::RestartTutorial: player.tutorialStep = -1; break;
        case Command::SetLevel: player.level = std::max(value, 1); break;
        case Command::SetPCoins: player.pcoins = value; break;
        case Command::SetStars: player.cookies = value; break;
        case Command::SetStage: player.pointID = std::max(value, 1); break;
        // Parts have a store of their own, so they are written here; the player is saved below, as
        // after every command.
        case Command::Reset:
            player.initialize();
            fakeStore().initPlayerDress(player.uid);
            fakeStore().writePlayerDressFromStorage(player.uid);
            break;
    }
    player.writeToStorage();
}

void shakeHands(const FK_ConnectPacket& /*request*/, FK_ConnectPacket& reply) {
    reply.result = FK_ConnectPacket::kConnected;
}

void logIn(const GM_Login& request, GM_Login& reply) {
    const Account account = parseAccount(request.account);
    // A uid below 0 becomes 0 and one above the last stored uid becomes that last one. The command
    // then acts on the player so chosen.
    const int uid = std::clamp(account.uid, 0, FKServerDBCenter::kLastStoredUID);
    FKDBPlayerData* player = fakeStore().getPlayer(uid);
    if (account.command && player) obey(*account.command, account.value, *player);

    // Requests are queued in the name of the client's user, so later ones carry this uid.
    FKRRClientClass::singleton()->setUserUID(uid);
    FKRRClientClass::singleton()->setAccount(request.account, request.password);
    reply.userUID = uid;
    reply.account = request.account;
    reply.password = request.password;
}

void createAccount(const FIT_RequestNormalUserAct& request, FIT_RequestNormalUserAct& reply) {
    // Replaces the sender's uid, which answerWith() has copied into the reply.
    reply.userUID = 0;
    reply.account = request.account;
    reply.password = request.password;
}

}  // namespace

FKConnectClientClass::FKConnectClientClass() {
    answer(shakeHands);
}

FKLoginClientClass::FKLoginClientClass() {
    answer(logIn);
    // The message class serves two packet types, so the type is named here instead of taken from
    // the class.
    answer(createAccount, packet_type::kServerNewAccount);
}

// The reverse of parseAccount(): SetLevel with value 12 and uid 3 gives that command's keyword
// followed by 12E3.
std::string FKLoginClientClass::accountFor(Command command, int value, int uid) {
    return settings::kFakeLoginKeywords[static_cast<int>(command)] + std::to_string(value) + kEndOfValue +
           std::to_string(uid);
}
