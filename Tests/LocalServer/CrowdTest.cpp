// Requests about other players read only the rows that they answer with. These tests hold their answers to
// what reading every player gives, on a crowd with equal times, players without a name and a sender far
// down the ranking, and to an older database that has only the players' records.

#include <algorithm>

#include "Engine/Text/Utf8.h"
#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Rules/Racing.h"
#include "LocalServer/Rules/Rankings.h"
#include "LocalServer/Storage/PlayerJson.h"
#include "LocalServer/Storage/Sqlite.h"
#include "LocalServer/Storage/Store.h"
#include "Tests/LocalServer/ServerFixture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace localserver {
namespace {

// Compares what the server and its store answer about other players with answers worked out here
// the slow way, from whole player records. The Crowd fixture fills a server for each test; a test
// may change players through server.edit(), and only then recomputes its expectation with
// expectedRanking(), which passes everyone() through ranking(). The CrowdStore tests work without
// a server: they open a Store on a temporary folder, write players, and hold its searches, cards,
// play counts and times to allPlayers(). Names are judged by Seeking::admits() in both halves, so
// these tests prove agreement with that function and not what it admits.
constexpr int kStage = 1;
constexpr std::size_t kRankingRows = 50;

// Rows are compared whole, so two lists are equal only if ids, times, ranks and order all agree. A
// row built without a rank keeps 0, which ranking() never gives.
struct Row {
    int id = 0;
    int milliseconds = 0;
    int rank = 0;
    bool operator==(const Row&) const = default;
};

// Gives 0 both for a race never run and for a record without a time, so callers treat 0 as no
// time. It uses find() because operator[] cannot be used on a const map and would add empty
// records to others.
int bestTime(const Player& player, int raceType, int raceID) {
    const auto found = player.records[raceType].find(raceID);
    return found == player.records[raceType].end() ? 0 : found->second.bestMilliseconds;
}

/// Everyone whom a request about other players may name, in the order of reading them all: the named stored
/// players but the sender by id, the computer players, then the sender.
std::vector<Player> everyone(const std::vector<Player>& stored, const Catalog& catalog,
                             const Player& sender) {
    std::vector<Player> players;
    // The sender is left out here and added once at the end, since storedPlayers() contains Pip
    // too. Without the test of the id Pip would have two rows and two shares in the play counts.
    // Computer players and the sender are taken without a look at their names.
    std::ranges::copy_if(stored, std::back_inserter(players), [&](const Player& player) {
        return player.id != sender.id && !player.nickname.empty();
    });
    players.insert(players.end(), catalog.computerPlayers.begin(), catalog.computerPlayers.end());
    players.push_back(sender);
    return players;
}

/// The whole ranking, as reading every player gives it.
std::vector<Row> ranking(const std::vector<Player>& players, int raceType, int raceID) {
    std::vector<Row> rows;
    for (const Player& player : players) {
        if (const int time = bestTime(player, raceType, raceID); time > 0) rows.push_back({player.id, time});
    }
    // The sort has to be stable: among equal times the order of reading decides, so stored players
    // come before computer players and the sender comes last of those who tie.
    std::ranges::stable_sort(rows, {}, &Row::milliseconds);
    int rank = 0;
    int lastTime = 0;
    for (Row& row : rows) {
        // Ranks are dense: equal times share one, and the next time gets the next number. Times
        // 40000, 40000, 40250 give ranks 1, 1, 2 and not 1, 1, 3. Starting from lastTime 0 makes
        // the first row rank 1, because rows without a time were left out above.
        if (std::exchange(lastTime, row.milliseconds) != row.milliseconds) ++rank;
        row.rank = rank;
    }
    return rows;
}

/// A crowd of stored players beside Pip, with times equal among them and to computer players'.
class Crowd : public RulesFixture {
protected:
    Crowd() {
        // The member catalog is already built when this body runs. The times stand in the order of
        // the computer players, so an index into one list fits the other.
        const std::vector<int> computerTimes = [&] {
            std::vector<int> times;
            for (const Player& computer : catalog.computerPlayers)
                times.push_back(bestTime(computer, kStageRace, kStage));
            return times;
        }();
        for (int i = 0; i < kCrowd; ++i) {
            Player player;
            // Players 0, 7, 14 and so on to 63 have no name, which leaves 60 of the 70 whom an
            // answer may mention. They still have times and plays, so counting them by mistake
            // would show.
            player.nickname = i % kUnnamedEvery == 0 ? "" : "Crowd " + std::to_string(i);
            player.level = 1 + i % kLevels;
            player.equipped = {1 + i % 3, 1 + i % 2, 1};
            player.parts[ItemTire][player.equipped[ItemTire]] = 1 + i % 4;  // more copies, more value
            // Pairs tie, and some tie with computer players. The fast ones and the computer players make up
            // the first rows.
            const int pairTime = (i < kFast ? kFastest : kSlowest) + (i / 2) * kStep;
            // Players 2 and 3 share 40000 + 1 * 250 = 40250, and 22 and 23 share 200000 + 11 * 250
            // = 202750. Every fifth player takes a computer player's time instead, so player 4 has
            // 40500 without its partner 5. The slow base also grows with i: the first slow pair
            // stands at 202500, not at 200000.
            const int time =
                i % kTieWithComputerEvery == 0 ? computerTimes.at(i % computerTimes.size()) : pairTime;
            player.records[kStageRace][kStage] = {1 + i % 4, time, 3};
            if (i % 3 == 0) player.records[kStageRace][kStage + 1] = {2, time + kStep, 2};
            player.records[kEventRace][catalog.featuredRaces()[0]] = {1, time, 3};
            ids.push_back(server.addPlayer(player));
        }
        server.edit([&](Player& pip) {
            pip.records[kStageRace][kStage] = {3, kSlowest + 11 * kStep, 1};  // tied with a pair
            // This is 40250, the time of players 2 and 3, so Pip ties near the top of the event,
            // while the stage time above ties with 22 and 23 at 202750, far down.
            pip.records[kEventRace][catalog.featuredRaces()[0]] = {1, kFastest + kStep, 3};
            // The last of these friends, player 7, has no name. It must therefore be missing from
            // answers although it is a friend and has a time.
            pip.friends.insert({ids[1], ids[2], ids[5], ids[kUnnamedEvery]});
        });
    }

    // Reads every player anew on each call, so it follows changes made by server.edit(). A result
    // kept from before such a change is out of date.
    std::vector<Row> expectedRanking(int raceType, int raceID) const {
        const Player pip = saved();
        return ranking(everyone(storedPlayers(), catalog, pip), raceType, raceID);
    }

    // Computer players are found in the catalog and not in the store, so an id from an answer has
    // to be looked for there first.
    Player anyone(int id) const {
        const auto computer = std::ranges::find(catalog.computerPlayers, id, &Player::id);
        return computer != catalog.computerPlayers.end() ? *computer : server.player(id);
    }

    std::vector<Player> storedPlayers() const {
        std::vector<Player> players;
        for (const int id : ids)
            players.push_back(server.player(id));
        players.push_back(saved());
        return players;
    }

    static constexpr int kCrowd = 70;
    static constexpr int kFast = 20;
    static constexpr int kUnnamedEvery = 7;
    static constexpr int kTieWithComputerEvery = 5;
    static constexpr int kLevels = 12;
    static constexpr int kFastest = 40'000;
    static constexpr int kStep = 250;
    static constexpr int kSlowest = 200'000;

    const Catalog catalog;
    std::vector<int> ids;
};

// Compares three requests with the same full ranking: the rows of a race, Pip's own rank in it,
// and the friends' rows. The races cover a stage that the whole crowd has run, one that every
// third player has run, and the event.
TEST_F(Crowd, RankingsAreThoseOfReadingEveryPlayer) {
    const int event = catalog.featuredRaces()[0];
    for (const auto& race : {std::pair{kStageRace, kStage}, {kStageRace, kStage + 1}, {kEventRace, event}}) {
        const int raceType = race.first;
        const int raceID = race.second;
        const std::vector<Row> all = expectedRanking(raceType, raceID);
        // An answer has at most 50 rows from the top, and Pip's row follows as one more when it is
        // not among them. It keeps its rank in the whole ranking, not its position in the answer.
        std::vector<Row> expected(all.begin(), all.begin() + std::min(all.size(), kRankingRows));
        const auto pip = std::ranges::find(all, saved().id, &Row::id);
        if (pip != all.end() && std::ranges::find(expected, saved().id, &Row::id) == expected.end())
            expected.push_back(*pip);

        const auto reply = ask<GM_RaceRank>([&](auto& request) {
            request.raceType = static_cast<std::int8_t>(raceType);
            request.raceID = raceID;
        });
        std::vector<Row> answered;
        for (const RaceRankData& row : reply.ranks)
            answered.push_back({row.player_uid, static_cast<int>(row.bestRecordTime), row.rank});
        EXPECT_EQ(answered, expected) << "race " << raceType << "/" << raceID;

        // Rank 0 stands for no time in the race, so a missing row is compared as 0 and not
        // skipped.
        const int pipsRank = pip == all.end() ? 0 : pip->rank;
        const auto record = ask<GM_PlayerRaceData>([&](auto& request) {
            request.raceType = static_cast<std::int8_t>(raceType);
            request.raceID = raceID;
        });
        EXPECT_EQ(record.raceData.value().rank, pipsRank) << "race " << raceType << "/" << raceID;
    }
    // With more than 51 rows, the limit leaves someone out even after Pip's row is added. The
    // comparison above would otherwise pass without the limit ever taking effect.
    ASSERT_GT(expectedRanking(kStageRace, kStage).size(), kRankingRows + 1) << "Pip is below the first rows";

    // Pip's friends, computer players among them, in the ranking's order.
    server.edit([](Player& pip) { pip.friends.insert(4); });
    std::vector<int> friends;
    // Walking the ranking instead of the set of friends gives the order of times, and it drops
    // player 7, the friend without a name.
    for (const Row& row : expectedRanking(kStageRace, kStage)) {
        if (saved().friends.contains(row.id)) friends.push_back(row.id);
    }
    std::vector<int> answered;
    for (const auto& racer :
         ask<GM_FriendsRaceData>([](auto& request) { request.raceID = kStage; }).friendRacers) {
        answered.push_back(racer.uid);
        // The racer is built again from the whole player. Level, equipment and attribute values
        // must come out the same, although the answer may rest on a shorter record; the differing
        // numbers of tire copies in the crowd make the attribute values worth comparing.
        const BattlePlayerData whole = racerOf(catalog, anyone(racer.uid), kStageRace, kStage);
        EXPECT_EQ(racer.nickname, whole.nickname);
        EXPECT_EQ(racer.lv, whole.lv);
        EXPECT_EQ(racer.bestRecord, whole.bestRecord);
        EXPECT_EQ((std::array{racer.eqCarTire, racer.eqCarBody, racer.eqCarHead}),
                  (std::array{whole.eqCarTire, whole.eqCarBody, whole.eqCarHead}));
        EXPECT_EQ((std::array{racer.eqTireAttrValue, racer.eqBodyAttrValue, racer.eqHeadAttrValue}),
                  (std::array{whole.eqTireAttrValue, whole.eqBodyAttrValue, whole.eqHeadAttrValue}));
    }
    EXPECT_EQ(answered, friends);
}

TEST_F(Crowd, TheRanksOfEveryRaceAndThePopularRacesAreThoseOfReadingEveryPlayer) {
    const auto list = ask<GM_PlayerRaceList>().races;
    ASSERT_FALSE(list.empty());
    for (const PlayerRaceData& race : list) {
        const auto rows = expectedRanking(kStageRace, race.raceUID);
        const auto pip = std::ranges::find(rows, saved().id, &Row::id);
        EXPECT_EQ(race.rank, pip == rows.end() ? 0 : pip->rank) << race.raceUID;
    }

    // Adds up plays over named players, computer players and Pip. A player without a name adds
    // nothing, just as in the rankings.
    std::map<int, int> plays;
    for (const Player& player : everyone(storedPlayers(), catalog, saved())) {
        for (const auto& [id, record] : player.records[kStageRace])
            plays[id] += record.plays;
    }
    std::vector<int> popular;
    catalog.stages.getDataIDs(popular);
    // Stages with equal plays keep the catalog's order, which is why the sort is stable. A stage
    // that nobody has played gets 0 from operator[] and so stays in the list, at its end.
    std::ranges::stable_sort(popular, std::greater{}, [&](int id) { return plays[id]; });
    EXPECT_EQ(ask<GM_RaceHotSort>().raceIDs, popular);
}

// Ranks count distinct times over two sources, the stored players and the catalog. A time found in
// both must count once, and one that loses its stored holder must still count for the computer
// player.
TEST_F(Crowd, AComputerPlayersTimeCountsOnceWhoeverElseHoldsIt) {
    // Crowd player 5 ties a computer player, whose time is faster than Pip's.
    const int tied = bestTime(server.player(ids[5]), kStageRace, kStage);
    // Exactly one computer player may hold the time. The steps below take its stored holders away
    // and bring others in, and a second computer player would blur which holder counts.
    ASSERT_EQ(
        std::ranges::count(catalog.computerPlayers, tied,
                           [](const Player& computer) { return bestTime(computer, kStageRace, kStage); }),
        1);
    // A time slower than Pip's would not affect Pip's rank, and the first steps would then prove
    // nothing.
    ASSERT_LT(tied, bestTime(saved(), kStageRace, kStage));
    const auto setTime = [&](int id, int milliseconds) {
        server.edit(
            [&](Player& player) { player.records[kStageRace][kStage].bestMilliseconds = milliseconds; }, id);
    };
    // The steps build on each other and must stay in this order. For example, Pip is alone beside
    // the computer player at that time only because the step before let Pip tie it and this one
    // moves player 6 one millisecond behind.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"tied by a stored player", [] {}},
        {"after a start of the server",
         [&] {
             server.restart();
             stepSeconds(1);
         }},
        {"once its only stored holder is faster", [&] { setTime(ids[5], tied - 1); }},
        {"once another stored player ties it", [&] { setTime(ids[6], tied); }},
        {"once Pip ties it", [&] { setTime(saved().id, tied); }},
        {"once Pip alone ties it", [&] { setTime(ids[6], tied + 1); }},
        {"once Pip is faster", [&] { setTime(saved().id, tied - 2); }},
    };
    for (const auto& [when, change] : steps) {
        change();
        const auto rows = expectedRanking(kStageRace, kStage);
        const int expected = std::ranges::find(rows, saved().id, &Row::id)->rank;
        const auto record = ask<GM_PlayerRaceData>([](auto& request) { request.raceID = kStage; });
        EXPECT_EQ(record.raceData.value().rank, expected) << when;
        // The list is read by position, so stage 1 is expected at index 0. Both requests must give
        // the same rank after each change.
        EXPECT_EQ(ask<GM_PlayerRaceList>().races.at(kStage - 1).rank, expected) << when;
    }
}

// Pip goes from 40750 to 40000. Players 2 and 3 at 40250 lie between, and so does player 4 at
// 40500, who is no friend. Friend 1 also has 40000 and is only tied, not overtaken, so the rival
// must be player 2 with 40250.
TEST_F(Crowd, ANewRecordNamesTheFriendJustOvertaken) {
    // The crowd's players 2 and 3 share the time just above the new one, and only 2 is a friend.
    server.edit([&](Player& pip) { pip.records[kStageRace][kStage] = {3, kFastest + 3 * kStep, 1}; });
    const auto won = raceStage(kStage, kFastest / 1000.0F);
    EXPECT_TRUE(won.isNewRecord);
    ASSERT_TRUE(won.hasRival);
    EXPECT_EQ(won.rivalData.uid, ids[2]);
    EXPECT_EQ(won.rivalValue, kFastest + kStep);
    const auto rows = expectedRanking(kStageRace, kStage);
    EXPECT_EQ(won.pvpRank, std::ranges::find(rows, saved().id, &Row::id)->rank);
}

TEST_F(Crowd, OpponentsAndSuggestionsComeFromThoseSought) {
    server.edit([](Player& pip) { pip.level = 5; });
    // These three have levels 4, 5 and 4, so they would suit a Pip of level 5 and are missing only
    // if the exclusion works. Without them and the unnamed, 23 of the crowd are still within
    // levels 3 to 7, enough for three opponents.
    const std::set<int> excluded{ids[3], ids[4], ids[15]};
    for (int round = 0; round < 5; ++round) {
        const auto racers = ask<GM_BattleData>([&](auto& request) {
                                request.race_id = kStage;
                                request.gamePlayerNumber = 4;
                                request.excludeIDs.assign(excluded.begin(), excluded.end());
                            }).players;
        ASSERT_EQ(racers.size(), 4U);
        EXPECT_EQ(racers[0].uid, saved().id);
        for (std::size_t i = 1; i < racers.size(); ++i) {
            EXPECT_FALSE(excluded.contains(racers[i].uid));
            EXPECT_LE(std::abs(racers[i].lv - 5), 2) << "there are enough within two levels";
        }

        const auto suggested = ask<GM_SearchPlayer>().friends;
        // Of the 60 named crowd players three are friends, so 57 people remain for ten places and
        // no computer player is needed to fill them.
        ASSERT_EQ(suggested.size(), 10U);
        for (const FriendBaseData& entry : suggested) {
            EXPECT_GE(entry.uid, support::TestServer::kFirstPlayer) << "people come first";
            EXPECT_FALSE(saved().friends.contains(entry.uid));
            EXPECT_NE(entry.uid, saved().id);
            EXPECT_FALSE(entry.nickname.empty());
        }
    }
}

TEST_F(Crowd, ASearchByNicknameFindsThoseWhoseNamesHoldTheText) {
    // Few and many people, computer players among them or alone, pieces of every length, none, and a text
    // far longer than a name of names that it repeats.
    const std::string computerName = catalog.computerPlayers.at(2).nickname;
    std::string repeated;
    while (repeated.size() < 60'000)
        repeated += "Crowd 6";
    // "Crowd 6" is held by exactly ten people: 6 and 60 to 69 without 63, who has no name. That
    // just fills an answer. "69" is held by one person and leaves room for computer players.
    const std::string texts[] = {
        "Crowd 6",    "Crowd 1", "d 6",       "6",      "69",    "Cr", computerName.substr(0, 3),
        computerName, "crowd",   "Crowd 6\"", "Nobody", repeated};
    for (const std::string& text : texts) {
        const Seeking seeking{.inNickname = text};
        std::set<int> people;
        for (const Player& player : storedPlayers()) {
            if (player.id != saved().id && seeking.admits(player)) people.insert(player.id);
        }
        std::set<int> computers;
        for (const Player& computer : catalog.computerPlayers) {
            if (seeking.admits(computer)) computers.insert(computer.id);
        }

        const auto found = ask<GM_SearchPlayer>([&](auto& request) {
                               request.mode = GM_SearchPlayer::kByNickname;
                               request.searchText = text;
                           }).friends;
        ASSERT_EQ(found.size(), std::min(people.size() + computers.size(), std::size_t{10})) << text;
        for (std::size_t i = 0; i < found.size(); ++i) {
            // People take the first places and computer players those left over. With three people
            // and two computer players, indexes 0 to 2 must be people; with more than ten people,
            // every place is theirs.
            const bool isPerson = i < people.size();
            EXPECT_TRUE((isPerson ? people : computers).contains(found[i].uid))
                << text << ": " << found[i].nickname << (isPerson ? " among people" : " among computers");
        }
        std::set<int> answered;
        for (const FriendBaseData& entry : found)
            answered.insert(entry.uid);
        EXPECT_EQ(answered.size(), found.size()) << text << ": each once";
    }
}

/// Texts that a search by nickname may be asked for: pieces of every name of one character and more, at its
/// start and within it, a case that no name has, quotes, a NUL, a space, and more than any name holds.
std::set<std::string> searchesOf(const std::vector<Player>& players) {
    // The text with a NUL inside is given its length of 6, since a string made from the literal
    // alone would end at "Rid".
    std::set<std::string> texts{
        "", "\"", "Q\"u", std::string("Rid\0er", 6), std::string(1, '\0'), " ", "ไก่กาไก่กาไก่กา", "RIDER", "🏁"};
    for (const Player& player : players) {
        // Pieces are cut from decoded characters, because cutting bytes could split a Thai letter
        // or a flag and give invalid UTF-8.
        const std::u32string name = engine::utf8::decode(player.nickname);
        for (const std::size_t length : {1, 2, 3, 5}) {
            for (const std::size_t start : {std::size_t{0}, name.size() / 2}) {
                // From "Rider 7" come "R", "Ri", "Rid" and "Rider" at the start, then "e", "er"
                // and "er " from index 3. Five characters from there would end at 8, past the 7
                // there are, and are skipped. An empty name gives no pieces.
                if (start + length <= name.size())
                    texts.insert(engine::utf8::encode(std::u32string_view(name).substr(start, length)));
            }
        }
        texts.insert(player.nickname);
    }
    return texts;
}

/// A search by nickname among the stored players, as reading every one of them gives it.
void expectSearchesMatch(Store& store, const std::set<std::string>& texts) {
    const std::vector<Player> players = store.allPlayers();
    for (const std::string& text : texts) {
        const Seeking seeking{.inNickname = text};
        std::vector<int> expected;
        for (const Player& player : players) {
            if (seeking.admits(player)) expected.push_back(player.id);
        }
        // Vectors are compared and not sets, so sought() must also return the ids in the order of
        // allPlayers(), each once.
        EXPECT_EQ(store.sought(seeking), expected) << "\"" << text << "\"";
    }
}

/// The indexes of a store, as reading every player gives them.
void expectIndexesMatch(Store& store, const Catalog& catalog) {
    // Times and plays are checked against named players only, while cards and searches are checked
    // for all stored players. A player who loses the name must therefore leave the times and plays
    // but keep a card.
    std::vector<Player> named = store.allPlayers();
    std::erase_if(named, [](const Player& player) { return player.nickname.empty(); });
    expectSearchesMatch(store, searchesOf(store.allPlayers()));
    for (const Player& player : store.allPlayers()) {
        const Card card = store.card(player.id).value();
        EXPECT_EQ(card.nickname, player.nickname);
        EXPECT_EQ(card.level, player.level);
        EXPECT_EQ(card.accountKind, player.accountKind);
        EXPECT_EQ(card.equipped, player.equipped);
        for (std::size_t type = 0; type < card.copies.size(); ++type) {
            const auto owned = player.parts[type].find(player.equipped[type]);
            // A part that is equipped but not listed among those owned counts as one copy.
            EXPECT_EQ(card.copies[type], owned == player.parts[type].end() ? 1 : owned->second);
        }
    }
    for (const int raceType : {kStageRace, kEventRace}) {
        std::map<int, std::int64_t> plays;
        for (const Player& player : named) {
            for (const auto& [id, record] : player.records[raceType])
                plays[id] += record.plays;
        }
        // Totals of 0 are dropped on both sides, so the store may either keep such a row or remove
        // it.
        std::erase_if(plays, [](const auto& entry) { return entry.second == 0; });
        std::map<int, std::int64_t> stored = store.plays(raceType);
        std::erase_if(stored, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(stored, plays);

        for (const auto& [raceID, stage] : catalog.stages) {
            const std::vector<Row> rows = ranking(named, raceType, raceID);
            std::vector<Row> fastest;
            for (const BestTime& time : store.fastest(raceType, raceID, 0, 0, 1000))
                fastest.push_back({time.playerID, time.milliseconds, 0});
            // The store orders equal times by id, whereas ranking() keeps the order of reading, so
            // the rows are sorted again by time and id. Ranks are cleared because the rows from
            // fastest() carry none.
            std::vector<Row> bySortedID = rows;
            std::ranges::sort(bySortedID, {}, [](const Row& row) {
                return std::pair{row.milliseconds, row.id};
            });
            for (Row& row : bySortedID)
                row.rank = 0;
            EXPECT_EQ(fastest, bySortedID) << raceType << "/" << raceID;
            for (const Row& row : rows) {
                // timesFaster() counts distinct times strictly below the one given. With 61000,
                // 61000 and 64000 it gives 0 for 61000, then 1 for 61001 and for 64000, which
                // matches the ranks 1, 1, 2.
                EXPECT_EQ(store.timesFaster(raceType, raceID, row.milliseconds), row.rank - 1);
                EXPECT_EQ(store.timesFaster(raceType, raceID, row.milliseconds + 1), row.rank);
            }
        }
    }
}

TEST(CrowdStore, AnOlderDatabaseIsIndexedFromItsPlayersAndKeptSoOnEveryWrite) {
    const support::TemporaryFolder folder;
    const Catalog catalog;
    {
        // As the server wrote it before it kept indexes.
        Sqlite old(folder.path() + "/server.db");
        // The tables are made by hand, without the store, so the database holds players only as
        // JSON in state. The connection closes at the end of this block, before the store opens
        // the same file.
        old.run(
            "CREATE TABLE players (id INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, "
            "password_hash TEXT NOT NULL, state TEXT NOT NULL)");
        old.run("CREATE TABLE purchases (transaction_id TEXT PRIMARY KEY)");
        old.run("CREATE TABLE settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
        for (int i = 0; i < 30; ++i) {
            Player player = catalog.computerPlayers.at(i % catalog.computerPlayers.size());
            player.id = Store::kFirstPlayerID + i;
            // Every fourth player has no name and every third has 61000, so each twelfth has both:
            // a time that is tied but must not be indexed.
            if (i % 4 == 0) player.nickname.clear();
            if (i % 3 == 0) player.records[kStageRace][kStage].bestMilliseconds = 61'000;  // equal times
            old.run("INSERT INTO players VALUES (?, ?, 'hash', ?)",
                    {player.id, "account " + std::to_string(i), toJson(player)});
        }
    }
    Store store(folder.path());
    expectIndexesMatch(store, catalog);

    // Faster, slower, renamed, unnamed, a new race and one forgotten.
    store.transact([&] {
        for (const int id : {1001, 1002, 1003, 1006, 1009}) {
            Player player = store.findPlayer(id).value();
            // Even ids get five seconds faster and odd ones seven slower, so times move in both
            // directions within one transaction.
            player.records[kStageRace][kStage].bestMilliseconds += id % 2 == 0 ? -5000 : 7000;
            player.records[kStageRace][kStage].plays += 2;
            player.nickname = id == 1003 ? "" : "Renamed";
            player.records[kEventRace].erase(catalog.featuredRaces()[0]);
            // All five get 58000 on stage 24, but 1003 has just lost its name, so only four of
            // these times may be found.
            player.records[kStageRace][24] = {4, 58'000, 3};
            player.level = 7;
            player.equipped = {2, 3, 4};
            player.parts[ItemBody][3] = 5;
            store.save(player);
        }
        Player newcomer = catalog.computerPlayers.at(3);
        store.addAccount("newcomer", "hash", newcomer);
    });
    expectIndexesMatch(store, catalog);
}

/// Names of many kinds. Thai and a flag take more than one byte a character; the names with a quote and with
/// DEL are as older servers stored them. "Rider 77" is found among the holders of its rarest trigram " 77",
/// of whom "rider 770" and "Zed 77" do not hold it; a name may hold a trigram more than once.
const std::vector<std::string> kNames = {"Rider 7", "Rider 77", "rider 770", "Zed 77",  "Q\"uill",
                                         "กาไก่",    "ไก่กา",     "🏁 Flag",    "a",       "Ab",
                                         "del\x7f", "",         "a b a",     "a b a b", "abcabcabc"};

/// Texts that the pieces of names leave out: repeated trigrams, trigrams that every name or no name holds
/// beside rare ones, and texts far longer than any name, among them ones whose trigrams some name holds.
std::set<std::string> moreSearches() {
    // "a b a b a" has no trigram that the name "a b a b" lacks, yet it is longer than that name.
    // Sharing all trigrams is thus not enough for a match, and "cabcabcabca" shows the same
    // against "abcabcabc".
    std::set<std::string> texts{"ider 77",     "der 77", "r 77",  "Zed 7",     "abcabc",   "bcabca",
                                "cabcabcabca", "d 7",    "b a b", "a b a b a", "Rider 7Z", "xyz"};
    std::string repeated;
    for (const std::string_view piece : {"a b ", "Rider 77", "ไก่กา"}) {
        std::string text;
        // The pieces have 4, 8 and 15 bytes, so each text ends at exactly 60000 bytes.
        while (text.size() < 60'000)
            text += piece;
        texts.insert(text);
        repeated += piece;
    }
    texts.insert(std::string(60'000, 'a'));
    texts.insert(repeated);
    return texts;
}

/// Players with those names in a new store, by their order in the list.
std::vector<int> addNamed(Store& store, const Catalog& catalog, const std::vector<std::string>& names) {
    std::vector<int> ids;
    store.transact([&] {
        for (std::size_t i = 0; i < names.size(); ++i) {
            Player player = catalog.computerPlayers.at(0);
            player.nickname = names[i];
            store.addAccount("account " + std::to_string(i), "hash", player);
            // The id is read after addAccount(), which puts the new one into player. Before the
            // call it is still that of the copied computer player.
            ids.push_back(player.id);
        }
    });
    return ids;
}

/// Names renamed, to a name of another, unnamed and named.
void renameSome(Store& store, const std::vector<int>& ids) {
    store.transact([&] {
        // "Rider 7" passes from index 0 to index 11, who had no name, and index 4 takes the name
        // that index 6 keeps. "abcabcabc" becomes "cabcab", which has the same three distinct
        // trigrams in other numbers and places.
        for (const auto& [index, name] :
             {std::pair{0, "Ride"}, {4, "ไก่กา"}, {5, ""}, {11, "Rider 7"}, {14, "cabcab"}, {3, "Zed 78"}}) {
            Player player = store.findPlayer(ids.at(index)).value();
            player.nickname = name;
            store.save(player);
        }
    });
}

TEST(CrowdStore, NicknamesAreFoundAsReadingEveryPlayerFindsThem) {
    const support::TemporaryFolder folder;
    const Catalog catalog;
    Store store(folder.path());
    const std::vector<int> ids = addNamed(store, catalog, kNames);
    std::set<std::string> texts = searchesOf(store.allPlayers());
    texts.merge(moreSearches());
    expectSearchesMatch(store, texts);

    // The old names are sought too: they find those who still hold them, and no one else.
    renameSome(store, ids);
    // The earlier texts stay in the set, so a piece of a name given up is still sought and would
    // reveal an entry left behind.
    texts.merge(searchesOf(store.allPlayers()));
    expectSearchesMatch(store, texts);
}

TEST(CrowdStore, AnOlderIndexOfNamesIsReplacedAndFindsTheSame) {
    const Catalog catalog;
    // As servers before left their databases: one with a full-text index of names, one without any.
    const std::pair<int, std::vector<const char*>> olderForms[] = {
        {2,
         {"DROP TABLE name_trigrams", "DROP TABLE trigram_counts",
          "CREATE VIRTUAL TABLE player_names USING fts5(nickname, content='', columnsize=0, "
          "tokenize='trigram case_sensitive 1')",
          "INSERT INTO player_names (rowid, nickname) SELECT id, nickname FROM players WHERE nickname != ''",
          "PRAGMA user_version = 2"}},
        {1,
         {"DROP TABLE name_trigrams", "DROP TABLE trigram_counts", "DROP TABLE name_pieces",
          "DROP TABLE time_tenths", "DROP TRIGGER tenth_added", "DROP TRIGGER tenth_removed",
          "PRAGMA user_version = 1"}},
    };
    for (const auto& [version, statements] : olderForms) {
        const support::TemporaryFolder folder;
        std::vector<int> ids;
        {
            // The store must be closed before its file is taken back to an older form, and that
            // connection closed before the store opens again, hence the two blocks.
            Store store(folder.path());
            ids = addNamed(store, catalog, kNames);
            renameSome(store, ids);
        }
        {
            Sqlite older(folder.path() + "/server.db");
            // The statements run in order and end by setting user_version, so the file also
            // carries the number of the older form.
            for (const char* statement : statements)
                older.run(statement);
        }
        Store store(folder.path());
        std::set<std::string> texts = searchesOf(store.allPlayers());
        texts.merge(moreSearches());
        SCOPED_TRACE("version " + std::to_string(version));
        expectSearchesMatch(store, texts);
        expectIndexesMatch(store, catalog);

        store.transact([&] {
            // Writing after the replacement shows that the new index is kept up to date and not
            // just filled once. Index 2 takes "Zed 77", which index 3 gave up in renameSome().
            for (const auto& [index, name] : {std::pair{1, "Rider 8"}, {2, "Zed 77"}, {12, ""}}) {
                Player player = store.findPlayer(ids.at(index)).value();
                player.nickname = name;
                store.save(player);
            }
        });
        texts.merge(searchesOf(store.allPlayers()));
        expectSearchesMatch(store, texts);
    }
}

}  // namespace
}  // namespace localserver
