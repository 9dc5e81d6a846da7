#include "Engine/Text/Typesetter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/Text/Utf8.h"

namespace engine::typesetter {
namespace {

TextStyle boxed(float width, float height = 0, TextAlignment alignment = TextAlignment::Left) {
    return {.fontName = "Marker Felt",
            .fontSize = 24,
            .boxWidth = width,
            .boxHeight = height,
            .alignment = alignment};
}

TEST(Typesetter, BreaksThaiBetweenWordsAndStacksItsMarks) {
    // Two words with no space between them; the box has room for the first and half of the second.
    const float first = measure("ภาษา", boxed(0)).width;
    const float second = measure("อังกฤษ", boxed(0)).width;
    const Metrics wrapped = measure("ภาษาอังกฤษ", boxed(first + second / 2));
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_NEAR(wrapped.width, std::max(first, second), 0.1);

    EXPECT_NEAR(measure("ที่", boxed(0)).width, measure("ท", boxed(0)).width, 0.1);
    EXPECT_LT(paint("ที่", boxed(0), 2).top, paint("ที", boxed(0), 2).top);
    EXPECT_LT(paint("ที", boxed(0), 2).top, paint("ท", boxed(0), 2).top);
}

TEST(Typesetter, KeepsAHyphenatedWordOnOneLine) {
    // The box has room for "P-coins?", but not for the whole text.
    const char* text = "15 P-coins?";
    const float word = measure("P-coins?", boxed(0)).width;
    const Metrics set = measure(text, boxed((word + measure(text, boxed(0)).width) / 2));
    EXPECT_EQ(set.lineCount, 2);
    EXPECT_NEAR(set.width, word, 0.1);
    EXPECT_EQ(set.fontSize, 24);

    // One that is wider than its box is still broken, and so never runs outside it.
    const float login = measure("Log-in", boxed(0)).width;
    EXPECT_LE(measure("Log-in", boxed(login * 0.4f)).width, login * 0.4f);
}

TEST(Typesetter, SetsNoLastWordAlone) {
    // Each box has room for all but the last word, which greedy wrapping would leave alone on the second
    // line. The lines are set narrower instead: as many, but the last has company.
    const std::pair<std::string, std::string> texts[] = {
        {"ไปทางซ้ายแล้วเลี้ยวขวาทาง", "ไปทางซ้ายแล้วเลี้ยวขวา"},
        {"Tap the stage to race there", "Tap the stage to race"},
    };
    for (const auto& [text, allButTheLast] : texts) {
        SCOPED_TRACE(text);
        const float room = measure(allButTheLast, boxed(0)).width;
        const Metrics set = measure(text, boxed((room + measure(text, boxed(0)).width) / 2));
        EXPECT_EQ(set.lineCount, 2);
        EXPECT_LT(set.width, room - 1);
        EXPECT_EQ(set.fontSize, 24);
    }
    // Two words on two lines stay as they are.
    const float first = measure("ภาษา", boxed(0)).width;
    EXPECT_EQ(measure("ภาษาอังกฤษ", boxed(first * 1.2f)).lineCount, 2);
}

TEST(Typesetter, AlignsInTheBoxAtAnyResolution) {
    const float free = 200 - measure("Go", boxed(0)).width;
    for (const float scale : {0.75f, 2.0f}) {
        const int left = paint("Go", boxed(200), scale).left;
        EXPECT_NEAR(paint("Go", boxed(200, 0, TextAlignment::Center), scale).left - left, free * scale / 2,
                    1);
        EXPECT_NEAR(paint("Go", boxed(200, 0, TextAlignment::Right), scale).left - left, free * scale, 1);
    }
}

TEST(Typesetter, ShrinksOnlyWhatWrapsOutOfItsBox) {
    const char* text = "Link three or more";
    const float width = measure(text, boxed(0)).width;
    EXPECT_EQ(measure(text, boxed(width + 1, 10)).fontSize, 24);
    EXPECT_EQ(measure(text, boxed(width * 0.8f, 60)).fontSize, 24);
    const Metrics shrunk = measure(text, boxed(width * 0.8f, 30));
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LT(shrunk.fontSize, 24);
    const Metrics cramped = measure(text, boxed(20, 30));
    EXPECT_GT(cramped.fontSize, 14);
    EXPECT_LE(cramped.width, 20);

    const float numberWidth = measure("1234567", boxed(0)).width;
    EXPECT_EQ(measure("1234567", boxed(numberWidth * 0.8f, 100)).lineCount, 1);
}

TEST(Typesetter, BearsEmptyAndBrokenText) {
    EXPECT_TRUE(paint("", boxed(0), 1).rgba.empty());
    EXPECT_TRUE(paint(" \n", boxed(0), 1).rgba.empty());
    EXPECT_FALSE(paint("\xff\xe0\xb8", boxed(0), 1).rgba.empty());
    EXPECT_EQ(utf8::decode("a\xffก\xe0\xb8"), U"a\uFFFDก\uFFFD\uFFFD");
    EXPECT_EQ(utf8::encode(U"aก顯"), "aก顯");
}

}  // namespace
}  // namespace engine::typesetter
