#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace JNILib {
class CByteArray;
}

/// Receives the background downloads, on the Java side's thread.
class WebCommonHandler {
public:
    virtual ~WebCommonHandler() = default;

    /// The bytes end with the call. A download that failed has none.
    virtual void doWebMultThreadLoadImageByURLFinish(const char* /*url*/, const unsigned char* /*data*/,
                                                     int /*length*/) {}
};

/// The Java side's network utilities.
class AndroidWebCommon {
public:
    static AndroidWebCommon* getShare();

    /// Not owned, and called from other threads: it must outlive the Java side.
    void setHandler(WebCommonHandler* handler) { handler_ = handler; }
    WebCommonHandler* getHandler() const { return handler_; }

    static bool isConnetNet();
    static void openUrl(const std::string& url);
    /// Blocks. Null when the download fails.
    static std::unique_ptr<JNILib::CByteArray> loadImamgeByURL(const std::string& url);
    /// Returns at once; the handler gets the bytes.
    static void sendMultThreadLoadImageByURL(const std::string& url);

private:
    std::atomic<WebCommonHandler*> handler_ = nullptr;
};

/// The network, as the game asks about it.
class WebCommon {
public:
    /// False also when the call fails.
    static bool isConnetNet() { return AndroidWebCommon::isConnetNet(); }
    static void openUrl(const std::string& url) { AndroidWebCommon::openUrl(url); }
};
