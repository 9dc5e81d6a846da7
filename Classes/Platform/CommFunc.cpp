/*
 * Renews the local reminders from the texts kept in the settings.
 */
#include "Platform/CommFunc.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Settings.h"
#include "Platform/WZCommon.h"

namespace {

struct Reminder {
    int id;
    const char* settingKey;
    int hour;
};

constexpr Reminder kReminders[] = {{0, "postmessage1", 12}, {1, "postmessage2", 18}};
constexpr const char* kNoText = "NULL";
constexpr const char* kTitle = "Quillfen";
constexpr const char* kActivity = "com.wexmoor.quillfen.Quillfen";

}  // namespace

void CommFunc::setLocalPushWhenExit() {
    engine::logInfo("exit msg box push yes !!!");
    // All the old reminders are stopped before any new one is set, so no stop can hit a fresh one.
    // One without a text stays cancelled.
    for (const Reminder& reminder : kReminders)
        WZCommon::stopAllLocalPushMsg(reminder.id, kActivity);
    for (const Reminder& reminder : kReminders) {
        const std::string text = engine::Settings::shared().getString(reminder.settingKey, kNoText);
        // Compares the contents, so a stored text of "NULL" counts as none, just like a missing
        // setting.
        if (text != kNoText)
            WZCommon::localPushMsg(kTitle, text, reminder.hour, reminder.id, kActivity, false);
    }
}
