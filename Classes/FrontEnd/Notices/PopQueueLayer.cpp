/*
 * Turns a list of typed messages into a chain of pop-ups. The push methods only store;
 * schedulePopMsgQuene adds an end marker if there is none, sorts, and sets a one-shot timer, after
 * which popMsgQuene takes the front message and opens its pop-up. The chain runs on closings, not
 * on a loop: the pop-up's close callback comes back to schedulePopMsgQuene, and a message with
 * nothing to show calls it directly. It stops at the end marker, which opens nothing and schedules
 * nothing.
 */
#include "FrontEnd/Notices/PopQueueLayer.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/Notices/PopupActAD.h"
#include "FrontEnd/Notices/PopupAnnouncement.h"
#include "FrontEnd/Notices/PopupDayLogin.h"
#include "Server/Records/GameSetData.h"

namespace {
constexpr float kPauseSeconds = 0.01F;
}

void PopQueueLayer::pushAnnounce(const std::vector<AnnouncementData>* list) {
    AnnounceMsg message;
    // A null list leaves the optional unset, which openAnnouncements skips. An empty list still
    // counts as a value and does open the pop-up.
    if (list) message.announcements = *list;
    messages_.emplace_back(std::move(message));
}

void PopQueueLayer::pushDayLoginMsg(int day, const std::vector<DayData>& days) {
    DayLoginMsg message;
    message.day = day;
    for (const DayData& record : days)
        message.days.emplace_back(engine::make<DayData>(record));
    messages_.emplace_back(std::move(message));
}

void PopQueueLayer::pushActADMsg(int position) {
    messages_.emplace_back(ActADMsg{position});
}

void PopQueueLayer::pushEmptyMsg() {
    messages_.emplace_back(EndMsg{});
}

void PopQueueLayer::schedulePopMsgQuene() {
    if (std::ranges::none_of(messages_,
                             [](const Message& one) { return std::holds_alternative<EndMsg>(one); }))
        pushEmptyMsg();
    sortMsgByPriority();
    scheduleOnce("next notice", kPauseSeconds, [this](float) { popMsgQuene(); });
}

void PopQueueLayer::sortMsgByPriority() {
    // The variant's index is the priority: announcements 0, calendar 1, adverts 2, end marker 3.
    // The sort is stable, so adverts pushed as 5 and then 2 open in that order.
    std::ranges::stable_sort(messages_, {}, [](const Message& one) { return one.index(); });
}

void PopQueueLayer::popMsgQuene() {
    if (messages_.empty()) return;
    // Taken out before it is opened, because opening can lead straight to schedulePopMsgQuene,
    // which adds to messages_ and sorts it; a reference into the vector would not survive that.
    const Message message = std::move(messages_.front());
    messages_.erase(messages_.begin());
    openMSGPopup(message);
}

void PopQueueLayer::openMSGPopup(const Message& message) {
    if (const auto* news = std::get_if<AnnounceMsg>(&message))
        openAnnouncements(*news);
    else if (const auto* calendar = std::get_if<DayLoginMsg>(&message))
        openPopupDayLogin(calendar->day, calendar->days);
    else if (const auto* advert = std::get_if<ActADMsg>(&message))
        openAdvert(advert->position);
}

void PopQueueLayer::openPopupDayLogin(int day, const PopupDayLogin::Days& days) {
    PopupDayLogin::create(this, day, days, PopupMessageDlg::create(this, &PopQueueLayer::PopDayLogin_Close));
}

void PopQueueLayer::openAnnouncements(const AnnounceMsg& message) {
    if (message.announcements)
        PopupAnnouncement::create(this, *message.announcements,
                                  PopupMessageDlg::create(this, &PopQueueLayer::PopDayLogin_Close));
    else
        schedulePopMsgQuene();
}

void PopQueueLayer::openAdvert(int position) {
    const auto& adverts = DataBase::share()->gameSetLists[DataBase::kAdvertList];
    // Position 1 is index 0. A position outside the list moves on to the next message, or the
    // chain would stall here.
    if (position < 1 || position > std::ssize(adverts)) {
        schedulePopMsgQuene();
        return;
    }
    const std::int64_t id = adverts[position - 1].info_value;
    const std::string picture = "act_" + std::to_string(id) + ".png";
    engine::logInfo("tempStr = %s", picture.c_str());
    PopupActAD::create(this, PopupSelectDlg::create(this, &PopQueueLayer::PopActAD_Close), picture,
                       static_cast<int>(id));
}

void PopQueueLayer::QueuePopCommon_Close(void* sender, int /*selection*/) {
    static_cast<PopQueueLayer*>(sender)->schedulePopMsgQuene();
}

void PopQueueLayer::PopDayLogin_Close(void* sender) {
    PopCommon_Close(sender);
    schedulePopMsgQuene();
}

void PopQueueLayer::PopActAD_Close(void* sender, int selection) {
    // kKeepShowing is -1, so closing with the box unticked writes nothing.
    if (selection >= 0) DataBase::writeThreeDayHideADID(selection);
    PopDayLogin_Close(sender);
}

void PopQueueLayer::setMsgQueue() {
    messages_.clear();
    // The old flag is tested and the new one set in one step, so while it stays set a later call
    // only empties the queue.
    if (std::exchange(gIsShowFKMsg, true)) return;
    pushAnnounce(&announcements);
    schedulePopMsgQuene();
}

bool PopQueueLayer::isHideAD(int advertID) {
    if (!hiddenAdverts_) DataBase::readThreeDayHideADIDs(hiddenAdverts_.emplace());
    return hiddenAdverts_->contains(advertID);
}
