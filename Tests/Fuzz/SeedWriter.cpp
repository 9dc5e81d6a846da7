// Writes the seed corpus of the fuzz targets with the game's own writers: a message of every type, the
// requests of one client and the server's replies to them, the save files, a file table and an archive.
//
//     fuzz-seeds OUTPUT-FOLDER
//
// The documents and tables among the seeds are files of the compiled package, which the content compiler
// wrote, copied with the choice byte in front. Run it from the build whose package it should copy.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "DataBase/DataBase.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Login/StoredAccounts.h"
#include "LocalServer/Net/Dispatcher.h"
#include "LocalServer/Net/Pieces.h"
#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Store.h"
#include "LocalServer/Updates/UpdatePackage.h"
#include "Server/Fake/Store/FKDBRecords.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/TypedMessage.h"
#include "Server/Records/NewPlayStatistics.h"
#include "Tests/Fuzz/FuzzAccount.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "flash/Save/DataCollect.h"
#include "flash/Save/OFStream.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Bytes;

/// Past any message type that the game defines.
constexpr int kLastTypeTried = 64;
/// Bytes arrive in the largest chunks that the fuzz targets' first byte can ask for.
constexpr unsigned char kWholeChunks = 63;
/// Longer than one piece's payload, so that it travels in several.
constexpr std::size_t kLongText = 5000;

// Keeps one folder per target and one file per seed in it. Adding a name again replaces the
// earlier seed.
class Corpus {
public:
    explicit Corpus(fs::path root) : root_(std::move(root)) {}

    // `choice` is for the targets that take a first byte off their input. The messages target
    // reads the whole input as a packet, so its seeds go without one.
    void add(const std::string& target, const std::string& name, std::span<const unsigned char> bytes,
             std::optional<unsigned char> choice = std::nullopt) {
        fs::create_directories(root_ / target);
        std::ofstream file(root_ / target / name, std::ios::binary | std::ios::trunc);
        if (choice) file.put(static_cast<char>(*choice));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open leaves the stream failed through the writes, so one test covers both.
        if (!file) fuzz::fail("cannot write a seed");
    }

    void addFile(const std::string& target, const std::string& name, const fs::path& path,
                 std::optional<unsigned char> choice = std::nullopt) {
        std::ifstream file(path, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(file), {}};
        // A file that cannot be opened yields no bytes, just as an empty one does, so both stop
        // the run here.
        if (bytes.empty()) fuzz::fail("a seed's file is missing");
        add(target, name, bytes, choice);
    }

private:
    fs::path root_;
};

std::string nameOf(int type) {
    return "type-" + std::to_string(type);
}

/// A request of the kind that the game sends once it is logged in.
Bytes requestOf(GameDataHeader& message) {
    // Only messages derived from RequestOrReply have a direction to set; others go out as they
    // are.
    if (auto* directed = dynamic_cast<RequestOrReply*>(&message)) directed->isRequest = true;
    message.needAuthenticate = true;
    message.account = fuzz::kAccountInHeader;
    // Has to be the password whose hash writePackets stores for the account, or the requests would
    // not get past the check.
    message.password = fuzz::kAccountPassword;
    // Without pinning, encoding would stamp the data store's versions. These are the ones that the
    // dispatcher is given too.
    message.pinVersions(fuzz::kGameVersion, fuzz::kDataVersion);
    return encodePacket(message);
}

// One cutter serves all the packets, as on a single connection, and their pieces follow one
// another in one stream.
Bytes piecesOf(const std::vector<Bytes>& packets) {
    Bytes stream;
    localserver::PieceCutter cutter;
    for (const Bytes& packet : packets)
        cutter.cut(packet, stream);
    return stream;
}

/// Every request, the server's replies to them, and the streams of pieces that carry them.
void writePackets(Corpus& corpus, const fs::path& scratch) {
    // The catalogue reads the package directory, so main must have pointed that at the installed
    // package by now.
    const localserver::Catalog catalog;
    localserver::Store store((scratch / "server").string());
    localserver::Player racer = localserver::newcomer(catalog);
    store.addAccount(
        fuzz::kAccountName,
        localserver::secrets::hashPassword(fuzz::kAccountPassword, localserver::secrets::Origin::Random),
        racer);
    localserver::Dispatcher dispatcher(store, catalog, {fuzz::kGameVersion, fuzz::kDataVersion});
    localserver::Peer peer;  // one connection

    std::vector<Bytes> requests;
    // Type numbers without a message are skipped, so a new type up to 64 gets its seeds with no
    // change here. A type 5 would give messages/type-5-request, localserver/type-5 and, for each
    // reply, messages/type-5-reply-0 onwards.
    for (int type = 1; type <= kLastTypeTried; ++type) {
        const zqLib::ZQPtr<GameDataHeader> message = makeMessage(type);
        if (!message) continue;
        const Bytes request = requestOf(*message);
        requests.push_back(request);
        corpus.add("messages", nameOf(type) + "-request", request);
        // The choice of 63 makes the target deliver 1 + 63 * 64 = 4033 bytes at a time.
        corpus.add("localserver", nameOf(type), piecesOf({request}), kWholeChunks);
        // All requests share one store and one peer and run in the order of their types, so a
        // reply can depend on what earlier requests changed. A request that gets no result adds no
        // reply seeds, but its own seeds are kept.
        const auto replies = dispatcher.respond(request, peer).value_or(std::vector<Bytes>{});
        for (std::size_t i = 0; i < replies.size(); ++i)
            corpus.add("messages", nameOf(type) + "-reply-" + std::to_string(i), replies[i]);
    }

    // Built without requestOf, so it carries neither the registered account nor its password.
    GM_Login quickStart;
    quickStart.accountType = account_kind::kQuickStart;
    quickStart.pinVersions(fuzz::kGameVersion, fuzz::kDataVersion);
    const Bytes logIn = encodePacket(quickStart);
    corpus.add("localserver", "quick-start", piecesOf({logIn}), kWholeChunks);
    // All the requests on one connection, in the order in which they were answered above.
    corpus.add("localserver", "a-whole-visit", piecesOf(requests), kWholeChunks);

    // The long text goes into the account field; only the packet's length matters to the stream
    // target, which does not decode messages.
    GM_Login longOne;
    longOne.account = std::string(kLongText, 'a');
    longOne.pinVersions(fuzz::kGameVersion, fuzz::kDataVersion);
    const Bytes longPacket = encodePacket(longOne);
    corpus.add("piecestream", "one-piece", piecesOf({logIn}), kWholeChunks);
    corpus.add("piecestream", "several-pieces", piecesOf({longPacket}), kWholeChunks);
    // front() here and back() below need at least one request, so the loop above must have made a
    // message.
    corpus.add("piecestream", "three-packets", piecesOf({logIn, longPacket, requests.front()}), kWholeChunks);
    // A choice of 0 gives a step of 1 + 0 * 64 = 1, so that piece headers arrive split as well.
    corpus.add("piecestream", "byte-by-byte", piecesOf({logIn, requests.back()}), 0);

    // makeMessage yields game messages, so the library's own packet is filled in by hand. The
    // messages target tries each input as this type too.
    zqLib::PacketClass::AuthenticationPacket control;
    control.result = zqLib::PacketClass::AuthenticationPacket::Result::AccountError;
    control.userUID = 1;
    control.firstText = "refused";
    control.secondText = "again";
    corpus.add("messages", "authentication", encodePacket(control));
}

/// Writes a save file with `write`, then takes it as a seed with its reader's choice byte.
void addSaved(Corpus& corpus, const std::string& name, unsigned char choice, const std::string& file,
              const std::function<void()>& write) {
    // Has to run first: addFile stops the program if the file is not there.
    write();
    corpus.addFile("savefiles", name, engine::files::writableDirectory() + file, choice);
}

// The numbers passed to addSaved are positions in the save-file target's list of readers, and the
// file names are those that the writers use. Both have to change together with that target.
void writeSaveFiles(Corpus& corpus) {
    const std::string folder = engine::files::writableDirectory();
    addSaved(corpus, "every-value", 0, "stream.resdb", [&] {
        flash::OFStream out;
        out.openFile(folder + "stream.resdb");
        // The type of each literal decides what is written, and readEveryValue reads them back in
        // this order: int, long long, short, float, double, long, bool, char, string. A 2.25F here
        // would put a float where a double is read.
        out << 7 << 1234567890123LL << short{3} << 1.5F << 2.25 << 9L << true << 'q' << std::string("text");
    });
    addSaved(corpus, "collection", 1, "db", [] {
        flash::DataCollect{1, 2, {{"first", 3, 4}, {"second", 5, 6}}}.save();
    });
    addSaved(corpus, "hidden-adverts", 2, "hideADIDs.resdb", [] {
        DataBase::writeThreaDayHideADIDs({{5, 1000}, {8, 2000}});
    });
    addSaved(corpus, "member-account", 3, storedAccounts::LOGIN_DATA_FILENAME, [] {
        storedAccounts::storeLoginData({"member", true, "secret"});
    });
    addSaved(corpus, "speeds", 4, "newracedata.resdb", [&] {
        NewPlayStatistics speeds;
        speeds.sum = 180;
        speeds.count = 3;
        speeds.writeToStorage(folder + "newracedata.resdb");
    });
    addSaved(corpus, "links", 5, "racedata.resdb", [&] {
        // Counted links of size, fastest, average and count, then counted combos of length and count.
        flash::OFStream out;
        out.openFile(folder + "racedata.resdb");
        // Two links: size 3 with fastest 1.2, average 3.0 and count 2, then size 4 with 1.5, 2.4
        // and 16. One combo follows, of length 1 and count 29. The F suffixes keep the times
        // floats.
        out << 2 << 3 << 1.2F << 3.0F << 2 << 4 << 1.5F << 2.4F << 16 << 1 << 1 << 29;
    });
    addSaved(corpus, "parts", 6, "FKDBPlayerDress7.resdb", [&] {
        // The owner matches the 7 in the file's name and the uid that the target asks for. Fields
        // not named here are written with their defaults.
        const FKDBPlayerDressData part{.type = 1, .partID = 2, .ownerUID = 7, .count = 1};
        flash::OFStream out;
        out.openFile(folder + "FKDBPlayerDress7.resdb");
        out << 1 << part.type << part.partID << part.ownerUID << part.attrType << part.attrValue
            << part.isBought << part.isNew << part.count << part.limitTime;
    });
    addSaved(corpus, "player", 7, "FKDBPlayer7.resdb", [&] {
        FKDBPlayerData player;
        player.uid = 7;
        // Set before writing, which takes no path; together with the uid it leads to the file that
        // addSaved then copies.
        player.storagePath = folder;
        player.tools = {{1, 2}};
        player.toolsUsed = {3};
        player.writeToStorage();
    });
    addSaved(corpus, "settings", 8, "settings.json", [] {
        // The key is the one that the settings reader asks for.
        engine::Settings::shared().setString("current-version-code", "1.0.1");
        engine::Settings::shared().setInt("sound", 1);
        // Puts the values on disk before addSaved looks for the file.
        engine::Settings::shared().flush();
    });
}

// Builds a tiny package in the scratch folder and turns it into an update, so that the file table
// and the archive describe the same files.
void writeUpdates(Corpus& corpus, const fs::path& scratch) {
    const fs::path package = scratch / "package";
    for (const auto& [name, content] :
         {std::pair{"data/Parameter", "\0\0\0\0"}, {"data/language/w_ui", "x"}}) {
        fs::create_directories((package / name).parent_path());
        std::ofstream(package / name) << content;
    }
    const auto update = localserver::UpdatePackage::of(package.string());
    std::string archive;
    for (const auto& [name, content] : update.files) {
        const Bytes bytes(content.begin(), content.end());
        // The table is an entry of the update itself, not one of the files written above. It
        // becomes a seed of its own, and the contents of the others are joined in the update's
        // order with nothing between them.
        if (name == "FileTable.ck")
            corpus.add("filetables", "file-table", bytes, 0);
        else
            archive += content;
    }
    corpus.add("filetables", "archive", Bytes(archive.begin(), archive.end()), 2);
    // One path that the small package holds, one that climbs out of its folder, one that starts
    // with a dot and one in another folder. Slashes cannot stand in a seed's name, so a number
    // from the hash replaces the path.
    for (const std::string path : {"data/language/w_ui", "../settings.json", "./data", "server/x"})
        corpus.add("filetables", "path-" + std::to_string(std::hash<std::string>{}(path) % 1000),
                   Bytes(path.begin(), path.end()), 1);
}

// The choice bytes for documents are 0 for an .fl file, 1 for the document settings and 2 for an
// image list.
void copyPackageFiles(Corpus& corpus) {
    const fs::path package = engine::files::packageDirectory();
    for (const char* name : {"hand.fl", "gold.fl", "mileage.fl", "iq_teaching.fl"})
        corpus.addFile("documents", fs::path(name).stem(), package / "gui" / name, 0);
    corpus.addFile("documents", "settings", package / "gui/document.set", 1);
    corpus.addFile("documents", "atlas-list", package / "gui/images/bubble0.list", 2);

    // In the order of the first twelve entries of the tables target's list, since the choice byte
    // counts up from 0. Thus car01, car02 and car03 get 2, 3 and 4, the tire, body and head rows,
    // and playerinfo gets 11.
    const char* const tables[] = {"tablerange", "racebg", "car01",   "car02", "car03",        "cash_android",
                                  "gachainfo",  "points", "special", "gift",  "dailymission", "playerinfo"};
    unsigned char choice = 0;
    for (const char* table : tables)
        corpus.addFile("tables", table, package / "data" / table, choice++);
    // These numbers are written out because the language rows start at 14 in that list, not
    // straight after playerinfo.
    const std::pair<const char*, unsigned char> languages[] = {
        {"w_ui", 14}, {"w_track_name", 15}, {"w_car", 16}, {"w_special", 17}};
    for (const auto& [table, kind] : languages)
        corpus.addFile("tables", std::string("language-") + table, package / "data/language" / table, kind);
    // 18, 19 and 20 follow the target's 18 table kinds, so another kind there moves all three.
    corpus.addFile("tables", "parameters", package / "data/Parameter", 18);
    // The target stores its input under a fixed stage, so the 4 in this name does not have to
    // match.
    corpus.addFile("tables", "rounds", package / "data/points1/points1_4", 19);
    const std::string array = "{3,5,8}";
    corpus.add("tables", "array", Bytes(array.begin(), array.end()), 20);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 1;
    }
    const fuzz::Round round;
    const std::string installed = engine::files::executableDirectory() + "../share/quillfen/";
    // Comes after the Round, which makes the scratch folder and thereby points the package
    // directory at it. Set earlier, this would be overwritten and copyPackageFiles would find no
    // files. The writable directory stays in the scratch folder.
    engine::files::setPackageDirectory(installed);
    Corpus corpus(argv[1]);
    const fs::path scratch = fuzz::Scratch::shared().path();
    engine::files::setPackageDirectory(installed);

    copyPackageFiles(corpus);
    writePackets(corpus, scratch);
    writeSaveFiles(corpus);
    writeUpdates(corpus, scratch);
    // Done while the scratch folder still exists; it is deleted when the process exits.
    engine::Settings::shared().flush();
    std::printf("seeds written to %s\n", argv[1]);
    return 0;
}
