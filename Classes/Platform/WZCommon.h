#pragma once

#include <string>

#include "Engine/Base/Geometry.h"
#include "ZQLib/WeakListener.h"

/// The publisher's platform functions: the browser, local notifications and a few questions about the device.
class WZCommon {
public:
    /// Hears when the browser is done. One that is destroyed is forgotten by itself.
    class OpenUIDelegate : public zqLib::WeakListener {
    public:
        virtual void openURL_Success() {}
        virtual void openURL_Failed() {}
        /// The only one that the Java side reports, whether or not the page opened.
        virtual void openURL_ActEnd() {}
    };

    static constexpr int kPlatformIOS = 1;
    static constexpr int kPlatformAndroid = 2;

    static int platformID() { return kPlatformAndroid; }
    static bool isiOS() { return platformID() == kPlatformIOS; }
    static bool isAndroid() { return platformID() == kPlatformAndroid; }
    /// In pixels.
    static engine::Size UIViewSize();
    static float contentScaleFactor() { return 1; }
    /// The game does not tell its address; the server sees it anyway.
    static std::string getLocalIP(int /*version*/) { return "0.0.0.0"; }

    static bool isAppInstalled(const std::string& packageName);
    /// The listener, which may be null, replaces the last one. Always true.
    static bool openURLByBrowser(const std::string& address, OpenUIDelegate* listener);
    static void showSystemMsgBox(const std::string& text);

    /// Schedules the daily notification `id` for the full hour; a tap on it opens the activity.
    static void localPushMsg(const std::string& title, const std::string& message, int hour, int id,
                             const std::string& activityClass, bool flag);
    static void stopAllLocalPushMsg(int id, const std::string& activityClass);

    static inline zqLib::ListenerRef<OpenUIDelegate> openURLinBG_delg;
};
