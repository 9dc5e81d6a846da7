// Making up the fake store's players.

#include "DataBase/DataBase.h"
#include "Server/Fake/Store/FKServerDBCenter.h"
#include "Server/Messages/GameDataHeader.h"
#include "ZQLib/CommonFunc.h"

namespace {

constexpr int kFirstPurchaseBonus = 200;
constexpr int kShopBonusStep = 50;

constexpr int kTicketsGiven = 3;
constexpr int kToolGiven = 13;
constexpr int kToolsGiven = 2;

// The friends whom all stored players share. The first of them are spread over the early stages.
constexpr int kFirstSharedFriend = FKServerDBCenter::kLastStoredUID + 1;
constexpr int kLastSharedFriend = 45;
constexpr int kLastSpreadFriend = 36;
constexpr int kEarlyStages = 5;
constexpr long long kFirstFriendSocialID = 900'000'000'000'001;
constexpr int kFriendSocialIDs = 20;

constexpr int kFriendStride = 10;
constexpr int kCarDesigns = 3;
constexpr int kMostPlays = 299;
constexpr int kHighestLevel = 4;

constexpr int kOpenStages = 2;
constexpr int kTimeLimitOfNextStage = 10;
constexpr int kShortestTime = 82'000;
constexpr int kTimeStep = 1000;
constexpr int kTimeSteps = 100;

}  // namespace

void FKServerDBCenter::createFKData() {
    const DataBase* tables = DataBase::share();
    firstPurchaseBonus = kFirstPurchaseBonus;
    for (int id = 1; id <= tables->getShopInfoCount(); id += 2) {
        if (tables->getShopInfo(id)) shopBonus[id] = random.between(1, 2) * kShopBonusStep;
    }
    std::vector<int> pointIDs;
    tables->pointTable.getDataIDs(pointIDs);

    for (int uid = 0; uid < kPlayerCount; ++uid) {
        addMember({.nickname = "Player" + std::to_string(uid)});
        FKDBPlayerData& player = addPlayer({});
        player.uid = uid;
        player.addTicketCount(GameDefine::ItemAreaTicket, kTicketsGiven);
        player.addToolCount(kToolGiven, kToolsGiven);
        if (uid <= kLastStoredUID)
            createStoredPlayer(player);
        else
            createExtraPlayer(player, pointIDs);
        createDresses(uid);
        createRaces(uid, pointIDs);
    }
    updateRankForAll();
    for (FKDBPlayerData& player : players_)
        createMails(player);
}

void FKServerDBCenter::maybeGiveSocialAccount(FKDBPlayerData& player) {
    if (!random.oneIn(3)) return;
    player.accountType = account_kind::kSocialNetwork;
    player.socialID = random.between(4, 6);
}

void FKServerDBCenter::createStoredPlayer(FKDBPlayerData& player) {
    if (player.isExistStorage()) {
        player.readFromStorage();
    } else {
        maybeGiveSocialAccount(player);
        player.writeToStorage();
    }
    for (int uid = kFirstSharedFriend; uid <= kLastSharedFriend; ++uid)
        player.friends.push_back({uid});
}

void FKServerDBCenter::createExtraPlayer(FKDBPlayerData& player, const std::vector<int>& pointIDs) {
    const int uid = player.uid;
    player.playCount = random.between(0, kMostPlays);
    player.bodyID = player.headID = player.tireID = uid % kCarDesigns + 1;
    player.keyRefillStart = CommonFunc::getSystemTime();
    player.level = random.between(0, kHighestLevel);
    if (const int position = uid % kEarlyStages + 1; position < std::ssize(pointIDs))
        player.pointID = pointIDs[position];
    player.addTicketCount(GameDefine::ItemAreaTicket, kTicketsGiven);
    maybeGiveSocialAccount(player);
    for (int offset = kFriendStride; offset < kPlayerCount; offset += kFriendStride)
        player.friends.push_back({(uid + offset) % kPlayerCount});

    if (uid <= kLastSharedFriend) {
        player.accountType = account_kind::kSocialNetwork;
        player.socialID = kFirstFriendSocialID + random.below(kFriendSocialIDs);
    }
    if (uid <= kLastSpreadFriend) player.pointID = random.between(1, kEarlyStages);
}

void FKServerDBCenter::createDresses(int uid) {
    const bool isStored = uid <= kLastStoredUID;
    for (const int type : {GameDefine::ItemTire, GameDefine::ItemBody, GameDefine::ItemHead}) {
        for (const auto& [id, row] : *DataBase::share()->getDressTable(type)) {
            FKDBPlayerDressData& part = addPlayerDress({.type = type, .partID = id, .ownerUID = uid});
            part.reset();
            if (!isStored) part.addCount(random.between(0, 2));
        }
    }
    if (!isStored) return;
    if (isExistPlayerDressStorage(uid))
        readPlayerDressFromStorage(uid);
    else
        writePlayerDressFromStorage(uid);
}

void FKServerDBCenter::createRaces(int uid, const std::vector<int>& pointIDs) {
    for (int position = 0; position < std::ssize(pointIDs); ++position) {
        addPlayerRace({.playerUID = uid,
                       .raceID = pointIDs[position],
                       .playCount = uid + position + 1,
                       .bestTime = kShortestTime + kTimeStep * random.below(kTimeSteps),
                       .stars = static_cast<std::int8_t>(random.between(1, 3)),
                       .isBought = position < kOpenStages,
                       .limitTime = position == kOpenStages ? kTimeLimitOfNextStage : -1});
    }
}

void FKServerDBCenter::createMails(FKDBPlayerData& player) {
    const auto postKey = [&]() -> MailData& {
        MailData& mail = player.mails.emplace_back();
        mail.mailID = nextMailID_++;
        mail.itemType = GameDefine::ItemKey;
        mail.itemCount = 1;
        return mail;
    };
    postKey();
    for (const auto& entry : player.friends) {
        const FKDBPlayerData* sender = getPlayer(entry.uid);
        if (!sender) continue;
        MailData& mail = postKey();
        mail.mailState = 1;
        mail.senderName = getNickname(sender->uid);
        mail.fbID = sender->socialID;
        mail.accountType = static_cast<std::int8_t>(sender->accountType);
    }
}
