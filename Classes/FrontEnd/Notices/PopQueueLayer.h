#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "Engine/Scene/Layer.h"
#include "Server/Records/AnnouncementData.h"
#include "Server/Records/DayData.h"
#include "Toolkit/Lock/LockClass.h"
#include "ZQLib/ZQPtr.h"

/// Shows the start-up notices one after another: announcements, then the calendar, then the adverts.
///
/// Push the messages, and start with `schedulePopMsgQuene`. An end marker stays in the queue while a notice
/// is open, so a size of 0 means that the last one has been closed.
class PopQueueLayer : public engine::Layer, public LockClass {
public:
    static PopQueueLayer* create() { return engine::make<PopQueueLayer>(); }

    /// Null stands for nothing to announce.
    void pushAnnounce(const std::vector<AnnouncementData>* announcements);
    void pushDayLoginMsg(int day, const std::vector<DayData>& days);
    /// The position in the store's list of adverts, counted from 1.
    void pushActADMsg(int position);
    void pushEmptyMsg();

    /// Opens the next notice in a moment.
    void schedulePopMsgQuene();
    std::size_t getMSGQueueSize() const { return messages_.size(); }
    /// A close callback that continues the queue which is passed as its sender.
    static void QueuePopCommon_Close(void* sender, int selection);

    /// Drops what is queued and, once in a run, shows `announcements`.
    void setMsgQueue();
    /// Whether the player has hidden that advert in the last three days, as of the first call.
    bool isHideAD(int advertID);

    static inline bool gIsShowFKMsg = false;
    std::vector<AnnouncementData> announcements;

private:
    struct AnnounceMsg {
        std::optional<std::vector<AnnouncementData>> announcements;
    };
    struct DayLoginMsg {
        int day = 0;
        std::vector<zqLib::ZQPtr<DayData>> days;
    };
    struct ActADMsg {
        int position = 0;
    };
    struct EndMsg {};
    /// In the order in which they are shown.
    using Message = std::variant<AnnounceMsg, DayLoginMsg, ActADMsg, EndMsg>;

    void sortMsgByPriority();
    void popMsgQuene();
    void openMSGPopup(const Message& message);
    void openPopupDayLogin(int day, const std::vector<zqLib::ZQPtr<DayData>>& days);
    void openAnnouncements(const AnnounceMsg& message);
    void openAdvert(int position);
    void PopCommon_Close(void* sender) { unLock(sender); }
    void PopDayLogin_Close(void* sender);
    void PopActAD_Close(void* sender, int selection);

    std::vector<Message> messages_;
    std::optional<std::map<int, int>> hiddenAdverts_;
};
