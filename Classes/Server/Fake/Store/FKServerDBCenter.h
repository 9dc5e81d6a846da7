#pragma once

#include <deque>

#include "Server/Fake/Store/FKDBRecords.h"
#include "Server/Fake/Store/FKRandom.h"
#include "Server/Records/AnnouncementData.h"

/// The fake server's database: a hundred made-up players, of whom the first twenty-one are kept in files.
///
/// It is not locked. The main thread fills it before the server's thread starts, and from then on only the
/// handlers touch it. A record stays where it is; whatever is missing is null, or an empty list.
class FKServerDBCenter {
public:
    using Players = std::vector<FKDBPlayerData*>;
    using Races = std::vector<FKDBPlayerRaceData*>;
    using Dresses = std::vector<FKDBPlayerDressData*>;

    static constexpr int kPlayerCount = 100;
    static constexpr int kLastStoredUID = 20;
    static constexpr int kAllPartTypes = -1;

    static FKServerDBCenter* shared();
    FKServerDBCenter();

    /// Makes up the players, or reads those that have files.
    void createFKData();

    // Players
    /// Gives the member the next id, and answers it.
    int addMember(FKDBMemberData member);
    FKDBPlayerData& addPlayer(FKDBPlayerData player);
    FKDBMemberData* getMember(int id);
    FKDBPlayerData* getPlayer(int uid);
    /// Empty for a stranger.
    std::string getNickname(int uid);

    // Friends. A friendship is one-sided.
    void addFriend(int uid, int friendUID);
    void sendGiftToFriend(int uid, int friendUID, int giftID);
    Players getMyFriends(int uid);
    Players searchPlayerByNickname(int uid, const std::string& prefix);
    /// Up to twenty who are no friends yet.
    Players searchPlayersByRand(int uid);

    // Car parts
    FKDBPlayerDressData& addPlayerDress(const FKDBPlayerDressData& part) {
        return dresses_.emplace_back(part);
    }
    FKDBPlayerDressData* getPlayerDress(int uid, int type, int partID);
    Dresses getPlayerDressDataByType(int uid, int type);
    Dresses getPlayerAllDressData(int uid) { return getPlayerDressDataByType(uid, kAllPartTypes); }
    /// Of the part of that type which the player has equipped; 0 without a record of it.
    float getEquippedAttrValue(const FKDBPlayerData& player, int type);
    void initPlayerDress(int uid);
    void clearFKDBPlayerDressDatas() { dresses_.clear(); }

    // Races
    void addPlayerRace(const FKDBPlayerRaceData& race) { races_.push_back(race); }
    FKDBPlayerRaceData* getPlayerRace(int uid, int raceID);
    FKDBPlayerRaceData* getPlayerRaceData(int uid, int raceID) { return getPlayerRace(uid, raceID); }
    Races getPlayerAllRaceData(int uid);
    /// One entry for each friend: null for those without a record.
    Races getAllFriendRaceData(int uid, int raceID);
    /// The player, the friends and the leaders, fastest first. Their ranks are made up, and stay so.
    Races getRaceRankByPlayer(int raceID, int uid);
    /// The most played first.
    std::vector<int> getHotRaceIDs() const;
    /// The player, then `given`, then strangers until there are `count`.
    std::vector<int> getBattlePlayerIDs(int uid, int count, const std::vector<int>& given);
    void updateRankByRaceID(int raceID);
    void updateRankForAll();

    // Files
    void initStoragePath();
    bool isExistPlayerDressStorage(int uid) const;
    /// A file that is cut short gives its whole records.
    void readPlayerDressFromStorage(int uid);
    void writePlayerDressFromStorage(int uid);
    /// The speed that the last races on this device were run at.
    void readRecordNewStatistics();
    void readRecordStatistics();
    /// The tutorial's file holds nothing: the answer is whether it is there to be opened.
    bool readVirtualTutorail() const;
    void writeVirtualTutorial() const;

    const std::vector<AnnouncementData>& getAnnounce() const { return announcements_; }

    std::map<int, int> shopBonus;  ///< shop row to percent
    int firstPurchaseBonus = 0;    ///< percent
    std::optional<FKDBPlayerRaceStatisticsData> raceStatistics;
    FKRandom random;

private:
    std::string dressFilePath(int uid) const;

    void createStoredPlayer(FKDBPlayerData& player);
    void createExtraPlayer(FKDBPlayerData& player, const std::vector<int>& pointIDs);
    void maybeGiveSocialAccount(FKDBPlayerData& player);
    void createDresses(int uid);
    void createRaces(int uid, const std::vector<int>& pointIDs);
    void createMails(FKDBPlayerData& player);

    std::deque<FKDBMemberData> members_;
    std::deque<FKDBPlayerData> players_;
    std::deque<FKDBPlayerRaceData> races_;
    std::deque<FKDBPlayerDressData> dresses_;
    std::vector<AnnouncementData> announcements_;
    int nextMailID_ = 0;
    std::string storagePath_;
};
