// The small files that the game and its in-process server keep in the writable directory, read back by
// their own readers, and the save-file stream itself.
//
// The first byte chooses which file the rest of the input is.

#include <functional>

#include "DataBase/DataBase.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Login/StoredAccounts.h"
#include "Server/Fake/Store/FKServerDBCenter.h"
#include "Server/Records/NewPlayStatistics.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "flash/Save/DataCollect.h"
#include "flash/Save/IFStream.h"

namespace {

// Part of the two player file names below. The seed for the parts names 7 as its owner as well.
constexpr int kStoredUID = 7;

void writeFile(const std::string& name, std::span<const unsigned char> content) {
    fuzz::Scratch::shared().write(name, content);
}

/// Every kind of value that the stream reads, until it fails.
void readEveryValue(std::span<const unsigned char> content) {
    writeFile("stream.resdb", content);
    flash::IFStream in;
    if (!in.openFile(fuzz::Scratch::shared().path("stream.resdb"))) return;
    // Fresh variables on each pass, in the order in which the seed writer puts down its
    // "every-value" file. The loop ends when a read fails, which is also how a cut-off file ends
    // it.
    while (in) {
        int whole = 0;
        long long wide = 0;
        short narrow = 0;
        float single = 0;
        double twice = 0;
        long stored = 0;
        bool flag = false;
        char letter = 0;
        std::string text;
        in >> whole >> wide >> narrow >> single >> twice >> stored >> flag >> letter >> text;
        (void)in.remaining();
    }
}

void readCollection(std::span<const unsigned char> content) {
    // read() takes no path, so this has to be the name that the class itself looks for. The seed
    // writer picks up the saved collection under the same name.
    writeFile("db", content);
    flash::DataCollect collection;
    (void)collection.read();
}

void readHiddenAdverts(std::span<const unsigned char> content) {
    writeFile("hideADIDs.resdb", content);
    DataBase::HiddenAdverts adverts;
    DataBase::readThreeDayHideADIDs(adverts);
}

void readMemberAccount(std::span<const unsigned char> content) {
    writeFile(storedAccounts::LOGIN_DATA_FILENAME, content);
    (void)storedAccounts::readLoginData();
}

void readSpeeds(std::span<const unsigned char> content) {
    writeFile("newracedata.resdb", content);
    NewPlayStatistics speeds;
    (void)speeds.readFromStorage(fuzz::Scratch::shared().path("newracedata.resdb"));
    // The same file once more, now through the server's store, which finds it without being given
    // a path.
    FKServerDBCenter::shared()->readRecordNewStatistics();
}

void readLinkStatistics(std::span<const unsigned char> content) {
    writeFile("racedata.resdb", content);
    // Comes before the read, which is given no path of its own.
    FKServerDBCenter::shared()->initStoragePath();
    FKServerDBCenter::shared()->readRecordStatistics();
}

void readPlayerParts(std::span<const unsigned char> content) {
    writeFile("FKDBPlayerDress" + std::to_string(kStoredUID) + ".resdb", content);
    FKServerDBCenter::shared()->initStoragePath();
    FKServerDBCenter::shared()->readPlayerDressFromStorage(kStoredUID);
}

void readPlayer(std::span<const unsigned char> content) {
    writeFile("FKDBPlayer" + std::to_string(kStoredUID) + ".resdb", content);
    FKDBPlayerData player;
    // The uid and the folder have to be set first, since the read takes no arguments and the
    // file's name holds the uid. The folder ends in "/", as path() returns it.
    player.uid = kStoredUID;
    player.storagePath = fuzz::Scratch::shared().path();
    player.readFromStorage();
}

void readSettings(std::span<const unsigned char> content) {
    writeFile("settings.json", content);
    // A new object instead of the shared one, so that values loaded for an earlier input cannot
    // answer.
    engine::Settings settings;
    (void)settings.getString("current-version-code");
    // Removed so that nothing under this name carries over to the next input.
    fuzz::Scratch::shared().remove("settings.json.corrupt");
}

// The position here is the choice byte that the seed writer puts in front of each save file, 0 to
// 8. Append new readers at the end, or the existing seeds reach the wrong one.
const std::function<void(std::span<const unsigned char>)> kReaders[] = {
    readEveryValue,     readCollection,  readHiddenAdverts, readMemberAccount, readSpeeds,
    readLinkStatistics, readPlayerParts, readPlayer,        readSettings,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    fuzz::Input input(data, size);
    // The called expression is evaluated before its argument, so choose() has taken its byte off
    // by the time rest() is asked. A first byte of 13 gives 13 % 9 = 4, which is readSpeeds. An
    // empty input goes to readEveryValue with an empty file.
    kReaders[input.choose(std::size(kReaders))](input.rest());
    return 0;
}
