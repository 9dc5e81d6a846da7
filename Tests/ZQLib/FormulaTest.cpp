/*
 * Evaluates formula texts and compares the results. Variables live in a map that the caller owns,
 * so several formulas can share them. The failure test takes each logged error, because the
 * fixture fails a test that leaves one behind.
 */
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/Formula/ZQFormula.h"

#include <cmath>

namespace zqLib {
namespace {

using Formula = LibraryTest;

TEST_F(Formula, FollowsItsPriorities) {
    // A comparison binds tighter than a sum: 1+2>1 is 1+(2>1), which is 2. Nonzero picks the first
    // option and zero the second; in 0?[5,] the second is empty and 5 is used. A variable with
    // neither value nor default counts as 0.
    const std::pair<const char*, float> cases[] = {
        {"7", 7},
        {"1+2*3", 7},
        {" ( 1 + 2 ) * 3 ", 9},
        {"8-2*3-1", 1},
        {"7/2", 3.5F},
        {"1=2", 0},
        {"1+2>1", 2},
        {"1>0?[10,20]", 10},
        {"0>1 ? [10, 4*5]", 20},
        {"1?5", 0},
        {"0?[5,]", 5},
        {"0?[1,0?[2,3]]", 3},
        {"1?[0?[1,2],3]", 2},
        {"[2*3]+1", 3},
        {"@x+1", 1},
        {"0.0000001+0", 0},
        {"1/0", INFINITY},
        {"1e30*2", 2e30F},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ZQFormula().calculate(text), value) << text;
}

TEST_F(Formula, ADefaultIsEvaluatedOnceAndShared) {
    ZQFormula::Variables variables;
    // @gear is unset, so its default 3 is stored, and 2*3 gives 6 for @speed. The later default
    // 100 is ignored because @speed has a value by then.
    EXPECT_EQ(ZQFormula(&variables).calculate("@speed[2*@gear[3]]"), 6);
    EXPECT_EQ(variables, (ZQFormula::Variables{{"@gear", 3}, {"@speed", 6}}));
    EXPECT_EQ(ZQFormula(&variables).calculate("@speed[100] + @gear"), 9);
}

TEST_F(Formula, ATokenReaderGivesWordsTheirValues) {
    struct Lengths : ZQFormulaToken {
        float getValue(const char* text) override {
            // Numbers pass through the reader as well, hence stof. The condition gives 3, which is
            // nonzero, so the result is 5 * 2.
            return std::isalpha(*text) ? ZQString(text).length() : std::stof(text);
        }
    };
    EXPECT_EQ(ZQFormula(NEW<Lengths>(), nullptr).calculate("one ? [three * 2, 0]"), 10);
}

TEST_F(Formula, AMalformedOneFailsWithAnErrorAndStoresNothing) {
    std::string deep = "1";
    for (int level = 0; level < 2000; ++level)
        deep = "@v[" + deep + "]";

    ZQFormula::Variables variables;
    ZQFormula formula(&variables);
    for (const std::string& text :
         Texts{"", " ", "-1", "1+", "(1", "1)", "()", "1?[2,3", "1]", "@a[2*]", "1?[,2]", deep}) {
        EXPECT_EQ(formula.calculate(text), 0) << text;
        // Taking the error each time proves that each text logs one of its own.
        EXPECT_TRUE(formula.failed() && takeError("the formula")) << text;
    }
    EXPECT_TRUE(variables.empty());
    EXPECT_EQ(formula.calculate("1+1"), 2);
    EXPECT_FALSE(formula.failed());
}

}  // namespace
}  // namespace zqLib
