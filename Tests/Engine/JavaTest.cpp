/*
 * Calls into a real Java machine through the engine's helpers, mainly to show that one failed call
 * does not disturb the next. Each test starts the machine itself, so it can run alone or after the
 * others.
 */
#include "Engine/Java/Java.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

namespace engine {
namespace {

std::optional<int> parseInJava(const std::string& text) {
    const auto parse =
        java::findStaticMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I").value();
    const int value =
        parse.env->CallStaticIntMethod(parse.owner.get(), parse.id, java::newString(text).get());
    // After an exception the returned number means nothing, and the exception has to be cleared
    // before further calls into Java.
    if (java::clearException(parse.env)) return std::nullopt;
    return value;
}

TEST(Java, FailedLookUpsAndExceptionsDoNotSpoilLaterCalls) {
    ASSERT_TRUE(java::start(""));
    EXPECT_FALSE(java::findStaticMethod("no/such/Class", "run", "()V"));
    // The method exists but belongs to an instance, so a static lookup must fail.
    EXPECT_FALSE(java::findStaticMethod("java/lang/String", "length", "()I"));
    EXPECT_FALSE(
        java::registerNative("java/lang/String", "absent", "()V", reinterpret_cast<void*>(&parseInJava)));
    EXPECT_EQ(parseInJava("twelve"), std::nullopt);
    EXPECT_EQ(parseInJava("12"), 12);
}

TEST(Java, EveryThreadGetsItsOwnEnvironment) {
    ASSERT_TRUE(java::start(""));
    JNIEnv* const mainEnvironment = java::environment();
    std::thread([&] {
        // A JNIEnv is valid only on its own thread.
        EXPECT_NE(java::environment(), mainEnvironment);
        EXPECT_EQ(parseInJava("7"), 7);
    }).join();
}

TEST(Java, TextsCrossAsRealUtf8) {
    ASSERT_TRUE(java::start(""));
    const struct {
        std::string utf8;
        // The doughnut lies beyond the 16-bit range and takes a surrogate pair. JNI's own modified
        // UTF-8 writes such characters and the zero byte differently from real UTF-8.
        int utf16Units;
    } cases[] = {{"", 0}, {"รถแข่ง", 6}, {"🍩", 2}, {std::string("a\0b", 3), 3}};
    for (const auto& [utf8, utf16Units] : cases) {
        const auto text = java::newString(utf8);
        EXPECT_EQ(java::environment()->GetStringLength(text.get()), utf16Units) << utf8;
        EXPECT_EQ(java::toUtf8(text.get()), utf8);
    }
    // A byte that cannot occur in UTF-8 becomes the replacement character.
    EXPECT_EQ(java::toUtf8(java::newString("a\xff").get()), "a\uFFFD");
    EXPECT_EQ(java::toUtf8(nullptr), "");
}

TEST(Java, LeavesNoAttachSocketForAKillToStrand) {
    // The machine would make it as it starts and remove it only on a clean exit.
    ASSERT_TRUE(java::start(""));
    const std::filesystem::path socket = "/tmp/.java_pid" + std::to_string(::getpid());
    EXPECT_FALSE(std::filesystem::exists(socket)) << socket;
}

}  // namespace
}  // namespace engine
