/*
 * Sends values through the native call layer to a small Java class and compares what returns. The
 * tests go from plain round trips over object lifetime and memory use to calls that fail. One test
 * breaks a JNI rule on purpose to show that the checker notices, and the last runs where no
 * virtual machine was started.
 */
#include <gtest/gtest-spi.h>

#include "Platform/JNI/JNIMethod.h"
#include "Tests/Platform/JavaTest.h"

using namespace JNILib;
using engine::MessageBox;
using testing::ElementsAre;

namespace {

constexpr const char* kEcho = "platform/util/Echo";

// The type serves as both the result and the single parameter, and JVoid ends the parameter list.
// For JInt this looks up "of" with the signature (I)I.
template <class T>
T echo(const JNIObject* type, const Argument& argument) {
    return valueOf<T>(JNIMethod::createStaticMethod(type, kEcho, "of", type, JVoid)->run(nullptr, argument));
}

using CallLayer = JavaTest;

TEST_F(CallLayer, EveryTypeCrossesBothWays) {
    EXPECT_EQ(echo<signed char>(JByte, C2JByte(-100)), -100);
    EXPECT_EQ(echo<char>(JChar, C2JChar('\xe9')), '\xe9');
    EXPECT_TRUE(echo<bool>(JBoolean, C2JBoolean(true)));
    EXPECT_EQ(echo<short>(JShort, C2JShort(-30000)), -30000);
    EXPECT_EQ(echo<int>(JInt, C2JInt(-2'000'000'000)), -2'000'000'000);
    EXPECT_EQ(echo<long long>(JLong, C2JLong(-(1LL << 60))), -(1LL << 60));
    EXPECT_EQ(echo<float>(JFloat, C2JFloat(1.5F)), 1.5F);
    EXPECT_EQ(echo<double>(JDouble, C2JDouble(1e300)), 1e300);
    EXPECT_EQ(echo<std::string>(JString, C2JString(kHardText)), kHardText);
    // The text is 7 bytes in UTF-8 and 3 units in UTF-16, but 2 code points, so a mangled
    // surrogate pair would change the count.
    EXPECT_EQ(valueOf<int>(JNIMethod::createStaticMethod(JInt, kEcho, "codePoints", JString, JVoid)
                               ->run(nullptr, C2JString("ก🍩"))),
              2);

    const unsigned char bytes[] = {0, 255, 7};
    const auto array = echo<std::unique_ptr<CByteArray>>(JByteArray, C2JByteArray(bytes, 3));
    array->deleteArray();  // frees only what newArray made
    EXPECT_THAT(std::vector(array->bytes().begin(), array->bytes().end()), ElementsAre(0, 255, 7));
    array->newArray(5);
    EXPECT_EQ(array->getLength(), 5);
    array->deleteArray();
    EXPECT_EQ(array->getData(), nullptr);
}

TEST_F(CallLayer, AConstructedObjectOutlivesTheFrameAndTakesCalls) {
    const auto object = engine::Ref<JNIObject>::adopt(
        JNIMethod::createConstruct(kEcho, JString, JVoid)->run(nullptr, C2JString("Hello, ")));
    // Ending the frame drops whatever lives only for that frame; the object must still take the
    // call below.
    step();
    JNIMethod* greet = JNIMethod::createMethod(JString, kEcho, "greet", JString, JVoid);
    EXPECT_EQ(valueOf<std::string>(greet->run(object, C2JString("Fern"))), "Hello, Fern");
    EXPECT_EQ(greet->run(nullptr, C2JString("Fern")), nullptr);
}

TEST_F(CallLayer, NoReferenceKeepsAnArgumentOrResultAlive) {
    // Far more than the machine's heap holds.
    const std::string megabyte(1 << 20, 'x');
    // The arguments alone come to 60 rounds of 2 MiB, or 120 MiB, so references that pile up would
    // exhaust the heap.
    for (int round = 0; round < 60; ++round) {
        ASSERT_EQ(echo<std::string>(JString, C2JString(megabyte)).size(), megabyte.size());
        const auto* bytes = reinterpret_cast<const unsigned char*>(megabyte.data());
        ASSERT_TRUE(echo<std::unique_ptr<CByteArray>>(JByteArray, C2JByteArray(bytes, 1 << 20)));
        step();
    }
}

TEST_F(CallLayer, FailuresGiveNoValueAndSpoilNoLaterCall) {
    expectError("Java method not found");
    expectError("NoClassDefFoundError");
    expectError("NumberFormatException");
    expectError("too few arguments");
    EXPECT_EQ(JNIMethod::createStaticMethod(JInt, "no/Such", "run", JVoid)->run(nullptr), nullptr);
    EXPECT_EQ(JNIMethod::createMethod(JInt, kEcho, "absent", JVoid)->run(nullptr), nullptr);
    EXPECT_EQ(JNIMethod::createConstruct(kEcho, JVoid)->run(nullptr), nullptr);
    EXPECT_THAT(messageBoxes(),
                ElementsAre(MessageBox{"getStaticMethodInf err", "output"},
                            MessageBox{"非靜態函式錯誤", "error"}, MessageBox{"Constructor Error", "Error"}));

    // One method object serves all three calls: an exception in Java, a missing argument, then a
    // good text. The final 12 shows that neither failure left something pending.
    JNIMethod* parse = JNIMethod::createStaticMethod(JInt, "java/lang/Integer", "parseInt", JString, JVoid);
    EXPECT_EQ(parse->run(nullptr, C2JString("twelve")), nullptr);
    EXPECT_EQ(parse->run(nullptr), nullptr);
    EXPECT_EQ(valueOf<int>(parse->run(nullptr, C2JString("12"))), 12);

    // A plain object cannot be wrapped, so the method is not even called.
    const JNIObject plain;
    EXPECT_EQ(JNIMethod::createStaticMethod(&plain, kEcho, "fail", JVoid)->run(nullptr), nullptr);
}

// Every other test relies on this.
TEST_F(CallLayer, TheCheckersWarningsFailATest) {
    const auto method = engine::java::findStaticMethod(kEcho, "of", "(I)I").value();
    // The JNI checker wants an exception check after a call into Java; the next JNI call without
    // one draws its warning.
    method.env->CallStaticIntMethod(method.owner.get(), method.id, 1);
    testing::TestPartResultArray failures;
    {
        // The catcher collects failures of this thread while it lives, so the warning is counted
        // below and does not fail this test.
        const testing::ScopedFakeTestPartResultReporter catcher(&failures);
        method.env->GetVersion();  // without having asked for an exception
    }
    EXPECT_GT(failures.size(), 0);
}

using WithoutJava = support::EngineTest;

// The virtual machine stays once a test has started it.
TEST_F(WithoutJava, ACallShowsABoxAndHasNoValue) {
    inFreshProcess([this] {
        // The JInt after JVoid lies beyond the end of the list, so the signature holds only the
        // text and the byte array.
        JNIMethod* method =
            JNIMethod::createStaticMethod(JInt, kEcho, "of", JString, JByteArray, JVoid, JInt);
        EXPECT_EQ(method->signature(), "(Ljava/lang/String;[B)I");
        // A call without a result reads as 0 for an int.
        EXPECT_EQ(valueOf<int>(method->run(nullptr, C2JString("a"), C2JByteArray(nullptr, 0))), 0);
        EXPECT_THAT(messageBoxes(), ElementsAre(MessageBox{"JVM null", ""}));
        EXPECT_THAT(errors(), testing::IsEmpty());
    });
}

}  // namespace
