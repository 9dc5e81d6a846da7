/*
 * Starts the Java side in the test's process and drives its control classes through static JNI
 * calls. The constructor first starts the virtual machine, then resets the controls, then puts a
 * script in the browser's place, since the later steps call into the machine. After that a test
 * sets outcomes or reports events, and steps frames until the results show. Opened addresses come
 * back through a file that the script writes.
 */
#include "Tests/Support/Game/RunningJava.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "Engine/Files/Base64.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonDictionary.h"
#include "Platform/HttpParamGetter.h"
#include "Platform/JNI/LiteralCalls.h"
#include "Tests/Support/JniChecks.h"

using namespace JNILib;
using namespace std::chrono_literals;

namespace support {
namespace {

constexpr const char* kNetworkControl = "platform/util/NetworkControl";
constexpr const char* kSocialControl = "platform/util/facebook/SocialControl";
constexpr const char* kPageControl = "com/core/webview/PageControl";
constexpr const char* kStoreControl = "platform/util/billing/StoreControl";
constexpr const char* kStorageControl = "platform/util/powersetting/StorageControl";
// The virtual machine lives as long as the process, so every test puts back what an earlier one may have
// changed, and drops the work that it left for the main thread.
constexpr const char* kControlsToReset[] = {kNetworkControl, kPageControl, kStoreControl, kStorageControl,
                                            "com/wexmoor/engine/MainThreadControl"};
constexpr const char* kOneText = "(Ljava/lang/String;)V";

constexpr auto kPatience = 120s;
// Appends each argument as a line to the file "addresses" beside the script, so earlier addresses
// stay and openedAddresses can split the file by lines.
constexpr const char* kRecordingBrowser =
    "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/addresses\"\n";

// Takes only lines that begin with "JVM: " and mention WARNING or JNI. ADD_FAILURE marks the test
// as failed but lets it run on.
void failOnCheckerWarning(engine::LogLevel, const std::string& line) {
    if (line.starts_with("JVM: ") &&
        (line.find("WARNING") != std::string::npos || line.find("JNI") != std::string::npos))
        ADD_FAILURE() << line;
}

}  // namespace

// The log sink is declared before java_, so it already listens while the machine starts, and still
// does while java_ is destroyed.
RunningJava::RunningJava(OffscreenEngine& engine) : engine_(engine), checkerWarnings_(failOnCheckerWarning) {
    if (!java_.start(
            {engine::files::executableDirectory() + "../java/test-controls.jar", {prepareJniChecks()}}))
        throw std::runtime_error("The Java side did not start");
    // A control that cannot be reset stops the test here, before it could run on the settings of
    // an earlier one.
    for (const char* control : kControlsToReset) {
        if (!callStaticVoid(control, "reset", "()V"))
            throw std::runtime_error("The Java side kept a test's state");
    }

    const std::string browser = browserFolder_.write("browser", kRecordingBrowser);
    // The file is run as a program, so its owner needs the right to execute it.
    chmod(browser.c_str(), S_IRWXU);
    if (!callStaticVoid(kNetworkControl, "setOpener", kOneText, C2JString(browser)))
        throw std::runtime_error("The browser could not be replaced");
}

bool RunningJava::waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the first frame, so one that already holds returns at once
    // and game time does not move. The deadline is in real time, because the other threads do not
    // follow the engine's clock.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine_.step();
        std::this_thread::sleep_for(2ms);  // leaves the processor to the thread that is waited for
    }
    return true;
}

void RunningJava::setStoreOutcome(int code) {
    callStaticVoid(kStoreControl, "setOutcome", "(I)V", C2JInt(code));
}

void RunningJava::setConnected(bool connected) {
    callStaticVoid(kNetworkControl, "setConnected", "(Z)V", C2JBoolean(connected));
}

void RunningJava::setFreeStorage(int mebibytes) {
    callStaticVoid(kStorageControl, "setFree", "(I)V", C2JInt(mebibytes));
}

void RunningJava::setDownloadTimeLimit(int milliseconds) {
    callStaticVoid(kNetworkControl, "setTimeLimit", "(I)V", C2JInt(milliseconds));
}

std::vector<std::string> RunningJava::openedAddresses() const {
    return HttpParamGetter::split(browserFolder_.read("addresses"), "\n");
}

std::string RunningJava::waitForBrowser() {
    if (!waitUntil([this] { return openedAddresses().size() > addressesReturned_; })) return {};
    // The count is also the index of the next address. After two have been returned, this waits
    // for a third line and returns index 2. If several arrive together, the later ones are kept
    // for the next calls; a wait that fails leaves the count as it was.
    return openedAddresses()[addressesReturned_++];
}

void RunningJava::reportSocialLogin() {
    callStaticVoid(kSocialControl, "reportLogin", "()V");
}

void RunningJava::reportInvitation(const std::vector<std::string>& ids) {
    // The Java method takes a single string, so the ids are packed with a line break after each;
    // an empty list becomes an empty string.
    std::string lines;
    for (const std::string& id : ids)
        lines += id + "\n";
    callStaticVoid(kSocialControl, "reportInvitation", kOneText, C2JString(lines));
}

void RunningJava::keepPagesOpen() {
    callStaticVoid(kPageControl, "keepOpen", "()V");
}

void RunningJava::visitPage(const std::string& address, const std::string& body) {
    callStaticVoid(kPageControl, "visit", "(Ljava/lang/String;Ljava/lang/String;)V", C2JString(address),
                   C2JString(body));
}

void RunningJava::answerWebLogin(const std::string& result, const std::string& memberID,
                                 const std::string& openID) {
    // The member's id travels in the body of the second page, as JSON in Base64, while the open id
    // travels in the address of the first. The visits must keep this order, since the second is
    // the final answer. The open id is put into the query as it is, so it has to be valid there
    // already.
    const engine::JsonDictionary answer({{"response", result}, {"KivUID", memberID}});
    visitPage("https://login.invalid/provider?OpenID=" + openID + "&LoginID=3");
    visitPage("https://login.invalid/zared_adera/?done", engine::base64::encode(answer.toJson()));
}

void RunningJava::closePage() {
    callStaticVoid(kPageControl, "close", "()V");
}

}  // namespace support
