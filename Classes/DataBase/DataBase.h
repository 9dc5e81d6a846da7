#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "DataBase/GameDefine.h"
#include "DataBase/Rows/DailyInfo.h"
#include "DataBase/Rows/DressInfo.h"
#include "DataBase/Rows/GachaInfo.h"
#include "DataBase/Rows/GiftInfo.h"
#include "DataBase/Rows/PlayerInfo.h"
#include "DataBase/Rows/PointInfo.h"
#include "DataBase/Rows/PointRoundInfo.h"
#include "DataBase/Rows/RaceBgInfo.h"
#include "DataBase/Rows/ShopInfo.h"
#include "DataBase/Rows/SpecialInfo.h"
#include "DataBase/Rows/TreasureInfo.h"
#include "DataBase/ServerTempClass.h"
#include "DataBase/Tables/DataTableTemplate.h"
#include "DataBase/Tables/TableRangeInfo.h"
#include "ZQLib/ZQPtr.h"

class AnnouncementData;
class BaseItemSendData;
class DayData;
class DayMission;
class FeaturedRaceData;
class FriendBaseData;
class GameSetData;
class MailData;
class PlayerData;
class PlayerDressData;
class PlayerRaceData;
class PointPlayerData;
class RaceRankData;
class VontrelTutorial;

/// The game's state on this device: the data tables, the player's record, the lists cached from the server,
/// and the flags that screens leave for one another.
///
/// Screens read and write the members directly, on the main thread. The tables need no window, so the local
/// server calls `init` too; after that, looking up rows changes nothing.
class DataBase {
public:
    using DressList = std::vector<zqLib::ZQPtr<PlayerDressData>>;
    /// Advert id to the `CommonFunc::getSystemTime` at which it was hidden.
    using HiddenAdverts = std::map<int, int>;

    static constexpr int kNoTicket = -1;
    /// The two of `gameSetLists` that the game reads.
    static constexpr std::size_t kMoneyBonusList = 9;
    static constexpr std::size_t kAdvertList = 10;

    /// Loads nothing, and lives until the process ends.
    static DataBase* share();

    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Loading and versions

    /// Loads the tables, parameters and texts, unless they are loaded.
    void init();
    /// Takes the game version from the package and the data version from the stored settings.
    void initVersion();
    /// The update address; the built-in one unless another has been set.
    const std::string& getFtpAddress();

    void loadTable(DataTableBaseClass& table, int tag, const std::string& path);
    void clearAllTables();
    /// Only empties the tables, like `clearAllTables`; `init` is what reads them.
    void readAllTables() { clearAllTables(); }
    /// Undoes `init`.
    void clearAllData();

    static std::vector<int> changeToArrayInt(const std::string& text);
    static const TableRangeInfo* getTableRangeByTableName(const std::string& name);
    /// Drops the rows outside the table's ranges, if the range table gives it any.
    static void removeTableDataByTableRange(DataTableBaseClass* table);

    // Rows; null when there is none

    const DressInfo* getCarTireInfo(int id) const { return carTireTable.getInfo(id); }
    const DressInfo* getCarBodyInfo(int id) const { return carBodyTable.getInfo(id); }
    const DressInfo* getCarHeadInfo(int id) const { return carHeadTable.getInfo(id); }
    const DataTableTemplate<DressInfo>* getDressTable(int type) const;
    const DressInfo* getDressInfo(int type, int id) const;
    const ShopInfo* getShopInfo(int id) const { return shopTable.getInfo(id); }
    const GachaInfo* getGachaInfo(int id) const { return gachaTable.getInfo(id); }
    const SpecialInfo* getSpecialInfo(int id) const { return specialTable.getInfo(id); }
    const GiftInfo* getGiftInfo(int id) const { return giftTable.getInfo(id); }
    const RaceBgInfo* getRaceBgInfo(int id) const { return raceBgTable.getInfo(id); }
    const PartInfo* getPartInfoByID(int id) const { return partTable.getInfo(id); }
    const TreasureInfo* getTreasureInfoByID(int id) const { return treasureTable.getInfo(id); }
    const PointInfo* getPointInfo(int id) const { return pointTable.getInfo(id); }
    const PointInfo* getEndPointInfo() const { return getPointInfo(getEndPointID()); }
    const PointInfo* getSafePointInfoByID(int id) const { return getPointInfo(getSafePointID(id)); }

    /// -1 without stages.
    int getEndPointID() const { return pointTable.largestID(-1); }
    /// The id, brought within 1 and `getEndPointID`.
    int getSafePointID(int id) const;
    /// Never null: a stage without a round file has no rounds.
    const PointRoundInfo* getPointRoundInfo(int country, int point);

    int getRaceBgCount() const { return raceBgTable.size(); }
    int getCarHeadInfoCount() const { return carHeadTable.size(); }
    int getCarBodyInfoCount() const { return carBodyTable.size(); }
    int getCarTireInfoCount() const { return carTireTable.size(); }
    int getShopInfoCount() const { return shopTable.size(); }
    int getGiftInfoCount() const { return giftTable.size(); }
    int getPointInfoCount() const { return pointTable.size(); }

    int getMaxLV() const;
    /// These two bring the level within 1 and `getMaxLV`, and give 0 when it has no row.
    int getUpgradeExp(int level) const;
    int getBaseSpeed(int level) const;

    int getTipsCount() const { return static_cast<int>(tips.size()); }
    std::string getTipString(int index) const;
    static std::string getMoneyName(int type);

    // The player. Without a record the getters give a beginner's values, and changes do nothing.

    PlayerData* getPlayerData() const { return playerData; }
    /// Replaces the record with a copy of this one.
    void setPlayerData(const PlayerData& record);

    int getMyID() const;
    int getMyLV() const;
    std::string getMyName() const;
    int getPointID() const;
    bool getIsFirstPlay() const;
    int getMyFriendCount() const;
    bool isMyFriend(int uid) const;
    int getMyEqCarHeadID() const;
    int getMyEqCarBodyID() const;
    int getMyEqCarTireID() const;
    int getMyEqCarHeadAttrValue() const;
    int getMyEqCarBodyAttrValue() const;
    int getMyEqCarTireAttrValue() const;
    /// Stars or P-coins, by `GameDefine::ITEM_TYPE`.
    int getMyMoney(int type) const;
    /// The keys held.
    int getActValue() const;
    int getPVPTicketCount(int itemID) const;
    bool isBindAccount() const { return false; }

    /// Money may go below 0, so check it before spending. The other counts stop at 0.
    void addMyMoney(int type, int amount);
    void useMyMoney(int type, int amount);
    void addMyExp(int amount);
    void addMyKey(int amount);
    void addMyTool(int itemID, int count);
    void useTool(int itemID);
    void addPVPTicket(int itemID, int count);
    void updateMyEqip(int type, int id);

    /// Null unless the type is that of a car part.
    DressList* getMyDressVecByType(int type);
    PlayerDressData* getPlayerDressData(int type, int dressUID);
    /// Adds the part when the player does not own it yet.
    void updateMyDressAttValue(int type, int dressUID, float value, int count);
    void receiveTutorialItems(const std::vector<BaseItemSendData>& items);

    bool isHasSendGift(int uid) const;
    void addSendGiftFriendID(int uid);
    bool isCanSendKey(int uid) const;
    void removeCanSendKey(int uid);

    /// Notes a step that the server reports as finished; `tutorialProgress` becomes the furthest such step.
    void updateTutorial(int step);

    // Cached lists. A stage's or an event's cache is null until its first list arrives.

    ServerTempClass<PointPlayerData>* getPointPlayerDatas(int stageID);
    ServerTempClass<PlayerRaceData>* getPointPlayerRaceDatas(int stageID);
    ServerTempClass<RaceRankData>* getPVPRank(int raceID);
    ServerTempClass<PlayerRaceData>* getPVPPlayerRaceDatas(int raceID);
    void updatePointDatas(int stageID, const std::vector<PointPlayerData>& records);
    void updatePointPlayerRaceDatas(int stageID, const std::vector<PlayerRaceData>& records);
    void updatePVPRankDatas(int raceID, const std::vector<RaceRankData>& records);
    void updatePVPPlayerRaceDatas(int raceID, const std::vector<PlayerRaceData>& records);

    /// Enters the result of an event race in its cached record and ranking.
    void updateMyPVPData(int raceID, int rank, bool hasNewRecord, std::int64_t bestTime, int star);

    /// The ticket that an event race needs, which follows from its place among the featured races.
    int getNeedPVPTicket(int raceID) const;
    /// The ticket that the player lacks for the race; `kNoTicket` when the player may start.
    int isPVPTicketEnough(int raceID) const;
    int isPVPTicketEnough(const PlayerRaceData* record) const;

    /// Puts a copy at the end of `myFriendCache`, in place of any earlier entry for that friend.
    void addFriend(const FriendBaseData* record);
    MailData* getMailByID(std::int64_t mailID) const;
    void deleteMail(std::int64_t mailID);
    void deleteAllMail() { mailCache.datas.clear(); }
    void clearGameSetData();
    void clearServerAnnounceData();

    // Adverts that the player chose not to see for three days

    /// Leaves out those whose time is up, and removes them from the file.
    static void readThreeDayHideADIDs(HiddenAdverts& adverts);
    static void writeThreaDayHideADIDs(const HiddenAdverts& adverts);
    /// An advert that is hidden already keeps its first time.
    static void writeThreeDayHideADID(int id);
    static void clearThreeDayHideADIDs();

    bool isLoaded = false;
    std::vector<DataTableBaseClass*> loadedTables;
    DataTableTemplate<TableRangeInfo> tableRangeTable;
    DataTableTemplate<RaceBgInfo> raceBgTable;
    DataTableTemplate<DressInfo> carHeadTable;
    DataTableTemplate<DressInfo> carBodyTable;
    DataTableTemplate<DressInfo> carTireTable;
    DataTableTemplate<ShopInfo> shopTable;
    DataTableTemplate<GachaInfo> gachaTable;
    DataTableTemplate<PointInfo> pointTable;
    DataTableTemplate<SpecialInfo> specialTable;
    DataTableTemplate<GiftInfo> giftTable;
    DataTableTemplate<DailyInfo> dailyTable;
    DataTableTemplate<PlayerInfo> playerInfoTable;
    DataTableTemplate<TreasureInfo> treasureTable;
    DataTableTemplate<PartInfo> partTable;
    std::list<PointRoundInfo> roundInfos;
    std::vector<std::string> tips;

    std::string updateAddress;
    std::string gameVersion = "1.0.0";
    std::string dataVersion = "1.0.0";
    int ipDataValue1 =
        0;  ///< from the server-address file; not 0: the log-in offers the publisher's web log-in
    int ipDataValue2 = 0;

    zqLib::ZQPtr<PlayerData> playerData;  ///< null until the log-in has fetched it
    DressList myHeads;
    DressList myBodies;
    DressList myTires;
    bool isMyDressLoaded = false;  ///< the three lists above have been filled from the server
    std::vector<int> sentGiftFriendIDs;
    std::vector<int> canSendKeyFriendIDs;
    bool isCanSendKeyLoaded = false;
    zqLib::ZQPtr<VontrelTutorial> tutorial;
    int tutorialProgress = -1;

    ServerTempClass<DayData> dayLoginCache;
    int dayLoginValue = 0;
    zqLib::ZQPtr<DayMission> dayMission;  ///< null until the country map has fetched it
    std::string dayMissionText;
    ServerTempClass<MailData> mailCache;
    ServerTempClass<FriendBaseData> randomFriendCache;
    ServerTempClass<FriendBaseData> myFriendCache;
    ServerTempClass<FeaturedRaceData> featuredRaceCache;
    std::map<int, ServerTempClass<PointPlayerData>> pointFriendCaches;
    std::map<int, ServerTempClass<PlayerRaceData>> pointRaceCaches;
    std::map<int, ServerTempClass<RaceRankData>> pvpRankCaches;
    std::map<int, ServerTempClass<PlayerRaceData>> pvpRaceCaches;
    std::vector<AnnouncementData> announcements;
    bool isAnnounceLoaded = false;

    std::array<std::vector<GameSetData>, 11> gameSetLists;
    float moneyRate = 1;
    std::string gameSetText;
    std::vector<GameSetData> inviteList;
    std::array<int, 6> inviteValues{};
    bool inviteFlag = false;
    float gachaPriceRate2 = 1;  ///< price factor of the general draw
    float gachaPriceRate1 = 1;  ///< and of the advanced one

    int turnEggOnMapEnter = 0;   ///< 1: the country map is to open the capsule draw when it is entered
    int mapAfterEquip = 0;       ///< 1: the garage is to leave for the country map
    bool isLongAbsence = false;  ///< the log-in must run again in full
    bool isTurnEggOpen = false;  ///< the country map ignores touches meanwhile

private:
    DataBase();
    ~DataBase();

    const PlayerInfo* levelInfo(int level) const;
};
