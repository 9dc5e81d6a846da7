/*
 * Shows two lists of players, copied from the data store, under two tabs. `open` requests what is
 * stale and either shows the lists at once or starts the busy indicator, in which case `update`
 * polls the store each frame until everything has loaded. From then on the rows are read from the
 * copies, and row buttons change the store, tell the server and redraw. Invitations leave through
 * the social network or the browser, and their counters rise when `rec_Friend_Invite` gets the
 * reply.
 */
#include "Screens/Friends/PopupFriend.h"

#include "BuildSettings.h"
#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Net/PercentEncoding.h"
#include "Platform/Social/CrossFacebook.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Friends/InviteCounters.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Services/FriendServerClass.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr std::size_t kFewestRecommended = 3;
constexpr int kInviteGuardFrames = 2;
constexpr const char* kInvitationTitle = "Quillfen";
constexpr const char* kInvitationMessage = "เกมแข่งรถที่น่ารักที่สุด\r\nแต่งรถซิ่งด้วยไอเทมโดนัท\r\nรีบมาแข่งกันเลย!";
constexpr const char* kSharePath = "/R/msg/text/?";

// The cache holds its records through pointers; copying the records themselves keeps the page's
// lists intact when the cache changes.
std::vector<FriendBaseData> copyOf(const ServerTempClass<FriendBaseData>& cache) {
    std::vector<FriendBaseData> players;
    players.reserve(cache.datas.size());
    for (const auto& player : cache.datas)
        players.push_back(*player);
    return players;
}

// With "tab1", "myfriend" and `isChosen` set, the tab goes to frame 1 and "myfriend_bright.png" is
// put at "tab1_pos".
void markTab(flash::FlashItem* page, const std::string& tab, const std::string& word, bool isChosen) {
    parts::showFrame(page, tab, isChosen ? 1 : 0);
    parts::putWords(page, tab + "_pos", word + (isChosen ? "_bright.png" : "_dark.png"));
}

}  // namespace

PopupFriend* PopupFriend::create(Node* parent, LockClass* opener, FriendServerClass* service) {
    auto* popup = engine::make<PopupFriend>(opener, service);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

bool PopupFriend::isServerDataLoadOK() {
    const DataBase* store = DataBase::share();
    return store->randomFriendCache.getIsLoadFromServerOK() && store->myFriendCache.getIsLoadFromServerOK() &&
           store->isCanSendKeyLoaded;
}

PopupFriend::PopupFriend(LockClass* opener, FriendServerClass* service)
    : PlayerListPopup("iq_friends.fl", opener), service_(service) {
    CrossFacebook::setDelegate(this);
    Friend_Invite::singleton()->setDelegate(this);
    parts::putWords(document(), "info_title", "title/t_friend.png");
    parts::play(document(), "friend_icon");
    markTabs();
    // `update` has two jobs: noticing that the lists have arrived, and counting down the
    // invitation guard.
    scheduleUpdate();
}

void PopupFriend::open() {
    // Must come before the check below, because it may clear the recommended list's loaded flag
    // and so make the pop-up wait.
    requestStaleLists();
    if (isServerDataLoadOK()) {
        showLists();
    } else {
        busyIndicator()->start(this, this);
        busyIndicator()->blockTouches();
    }
}

void PopupFriend::requestStaleLists() {
    if (DataBase::share()->myFriendCache.isStale()) service_->send_getMyFriendsList();
    auto& recommended = DataBase::share()->randomFriendCache;
    // Too short a list is fetched again even when it is fresh: two players are below the minimum
    // of three. Clearing the flag keeps `isServerDataLoadOK` false, so the old list is not shown
    // in the meantime.
    if (recommended.isStale() || recommended.datas.size() < kFewestRecommended) {
        recommended.setIsLoadFromServerOK(false);
        service_->send_searchPlayerByRand();
    }
}

void PopupFriend::update(float /*dt*/) {
    if (inviteGuardFrames_ > 0) --inviteGuardFrames_;
    // `hasLists_` makes the rest run once at most; without it the lists would be copied and the
    // table redrawn on every frame.
    if (hasLists_ || !isServerDataLoadOK()) return;
    busyIndicator()->close();
    showLists();
}

void PopupFriend::showLists() {
    hasLists_ = true;
    friends_ = copyOf(DataBase::share()->myFriendCache);
    recommended_ = copyOf(DataBase::share()->randomFriendCache);
    showRows();
}

void PopupFriend::changeTab(Tab tab) {
    // A tap on the current tab does nothing, so the list keeps its scroll position.
    if (tab == tab_) return;
    initFriendTable(tab);
    markTabs();
}

void PopupFriend::initFriendTable(Tab tab) {
    // Set before the table is rebuilt, since `rowCount` and `rowAt` choose their list by it.
    tab_ = tab;
    showRowsFromTop();
}

void PopupFriend::markTabs() {
    markTab(document(), "tab1", "myfriend", tab_ == Tab::Friends);
    markTab(document(), "tab2", "recommend", tab_ == Tab::Recommended);
}

PopupFriend::Row PopupFriend::rowAt(int index) const {
    const FriendBaseData& player = listed()[index];
    Row row;
    row.userID = player.uid;
    row.accountType = player.accountType;
    row.socialID = player.fbID;
    if (tab_ == Tab::Friends) {
        row.message = player.nickname;
        row.icon = "image/send_key.png";
        row.word = "send.png";
        // Asked of the store for each row, so the `showRows` that follows `sendKey` picks up the
        // change made there.
        row.isEnabled = DataBase::share()->isCanSendKey(player.uid);
    } else {
        row.message = GameDefine::replaceString(
            GameDefine::getMessageStr(GameDefine::MessageRecommendedFriend), "<#name>", player.nickname);
        row.icon = "image/invite_icon.png";
        row.word = "invite.png";
    }
    return row;
}

void PopupFriend::onRowButton(int index) {
    const FriendBaseData player = listed()[index];  // a copy, since adding takes it off the list
    if (tab_ == Tab::Friends)
        sendKey(player.uid);
    else
        addFriend(player);
    showRows();
}

void PopupFriend::sendKey(int userID) {
    service_->send_GiftList(GM_GiftList::kSendKey, userID);
    DataBase::share()->removeCanSendKey(userID);
}

void PopupFriend::addFriend(const FriendBaseData& player) {
    DataBase* store = DataBase::share();
    // Taken off both the copy and the cache, or the player would be back when the pop-up is next
    // opened. If that leaves two in the cache, the next opening also searches for new ones.
    std::erase_if(recommended_, [&](const auto& one) { return one.uid == player.uid; });
    std::erase_if(store->randomFriendCache.datas, [&](const auto& one) { return one->uid == player.uid; });

    service_->send_addFriend(player.accountType, player.uid);
    Friend_Invite::singleton()->send_Friend_Invite(GM_FriendInvite::kFriendAdded, 1);
    // Counted at once, unlike the other two counters. `rec_Friend_Invite` has no branch for this
    // mode, so the reply does not count it a second time.
    invites::add(invites::Counter::FriendsAdded, 1);

    store->addFriend(&player);
    // Copied again only after the store has taken the new friend, so that the friends tab can list
    // them.
    friends_ = copyOf(store->myFriendCache);
}

void PopupFriend::onTap(flash::MySpriteBatchNode& part) {
    const std::string& name = part.getName();
    if (name == "close")
        closeUI();
    else if (name == "tab1")
        changeTab(Tab::Friends);
    else if (name == "tab2")
        changeTab(Tab::Recommended);
    else if (name == "fd_fb")
        inviteThroughSocialNetwork();
    else if (name == "fd_line")
        shareThroughMessenger();
}

void PopupFriend::inviteThroughSocialNetwork() {
    // Swallows repeated taps: the guard starts at 2, two calls of `update` bring it to 0, and only
    // then does a tap open the invitation again.
    if (inviteGuardFrames_ > 0) return;
    inviteGuardFrames_ = kInviteGuardFrames;
    CrossFacebook::InviteFriend(kInvitationTitle, kInvitationMessage);
}

void PopupFriend::shareThroughMessenger() {
    // The text becomes part of an address, where spaces, line breaks and Thai letters cannot stand
    // as they are.
    const std::string text = engine::percentEncode(DataBase::share()->gameSetText);
    WZCommon::openURLByBrowser(std::string(settings::kMessengerAddress) + kSharePath + text, this);
    Friend_Invite::singleton()->send_Friend_Invite(GM_FriendInvite::kMessengerShare, 1);
}

void PopupFriend::openURL_ActEnd() {
    engine::logInfo("open line action end ~~~");
}

void PopupFriend::InviteFriend(int /*result*/, const std::vector<std::string>& ids) {
    // The ids alone decide, as the result code is not read; with none, nothing is sent and no
    // confirmation follows.
    if (ids.empty()) return;
    for (const std::string& id : ids)
        engine::logInfo("tempStr = %s", id.c_str());
    Friend_Invite::singleton()->send_Friend_Invite(GM_FriendInvite::kInvitationsSent,
                                                   static_cast<int>(ids.size()), ids);
}

void PopupFriend::rec_Friend_Invite(int mode, int count, const std::vector<GameSetData>& /*rewards*/,
                                    int /*value1*/, int /*value2*/, int /*value3*/, int /*value4*/,
                                    int /*value5*/, int /*value6*/, bool /*flag*/) {
    if (mode == GM_FriendInvite::kInvitationsSent) {
        // One delegate serves both of the box's callbacks, so either of them releases the lock
        // taken on the next lines.
        auto* closed = PopupMessageDlg::create(this, &PopupFriend::popDlgFunCommonClose);
        const std::string text = "Successfully invited " + std::to_string(count) + " friends!";
        lock(PopupConfirm::createStrInfo(this, text, closed, closed));
        // The count is the one in the reply, not the number of ids sent; `add` ignores it when it
        // is below 1.
        invites::add(invites::Counter::SocialNetwork, count);
    } else if (mode == GM_FriendInvite::kMessengerShare) {
        invites::add(invites::Counter::MessengerShares, count);
    }
}
