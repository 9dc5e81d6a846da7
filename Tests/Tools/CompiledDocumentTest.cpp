/*
 * Compiles short YAML sources into a package, loads the result through the game's runtime and
 * checks positions, sizes, frames, touches and pixels. The document stands at the centre of the
 * screen and is stopped, so a test picks its frames itself and measures offsets from that centre.
 * A second fixture plays the documents of the game's own package, divided among parallel tests.
 */
#include <gmock/gmock.h>

#include "Engine/Files/Files.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Tools/ContentBuild.h"
#include "Tools/ContentCompiler/Documents/Documents.h"
#include "flash/FlashItem.h"
#include "flash/SymbolItem.h"
#include "flash/TextItem.h"

namespace content {
namespace {

using engine::Point;
using support::looksLike;

constexpr Point kCentre{320, 480};
// Equals @red in the palette that compile() writes, so a pixel of a block can be held against it.
constexpr engine::Color kRed{255, 0, 0};

/// Compiles a source and shows it with the game's runtime, so that writer and reader are held against each
/// other.
class CompiledDocument : public support::EngineTest, public flash::SymbolActionListener {
protected:
    flash::FlashItem* compile(const std::string& source) {
        ContentBuild content({{"documents/test/a.yaml", source}, {"skin/skin.yaml", R"(
palette: {ink: "#000", white: "#fff", red: "#f00"}
components:
  block: {params: {w: 40}, svg: <rect x='$(-w/2)' y='-20' width='$w' height='40' fill='@red'/>}
)"}});
        // The output goes to the fixture's package, which outlives this call, while the sources
        // and the cache stay with the local build.
        content.settings.output = package_.path();
        const auto errors = content.run(planDocuments).errors;
        // Throwing ends the test with the compiler's own message, before the runtime looks for a
        // document that was not made.
        if (!errors.empty()) throw std::runtime_error(errors.front());
        flash::FlashItem* document = show(flash::FlashItem::createItemFromApp("test", "a.fl"));
        document->setPosition(kCentre);
        document->setSymbolActionListener(this);
        document->stop();
        return document;
    }

    using SymbolActionListener::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* node, Point) override { tapped.push_back(node->getName()); }

    std::vector<std::string> tapped;

private:
    support::TemporaryPackage package_;
};

TEST_F(CompiledDocument, ArtKeepsItsPlaceAroundItsOrigin) {
    compile(
        R"(document: {items: [{svg: <rect x="10" y="-30" width="50" height="20" fill="@red"/>, at: [100, 50]}]})");
    // SVG counts y downwards and the screen upwards, so the art's y from -30 to -10 becomes 10 to
    // 30. The left edge is 320 + 100 + 10 = 430, the lower one 480 + 50 + 10 = 540.
    EXPECT_EQ(picture().inkBounds(), engine::Rect(430, 540, 50, 20));
}

TEST_F(CompiledDocument, ReportsTrueSizesAndKeepsComponentsFlat) {
    flash::FlashItem* document = compile(R"(
components:
  keys: {items: [{use: block, name: key$(i+1), grid: [3, 2], step: [100, 60]}, {field: note}]}
document: {size: [639, 655], items: [{use: block, w: 639}, {use: keys, y: 10}]}
)");
    EXPECT_NEAR(document->getContentSize().width, 639, 0.01);
    EXPECT_NEAR(document->getContentSize().height, 655, 0.01);
    EXPECT_NE(document->findTextItem("note", false), nullptr);
    const flash::SymbolItem* key = document->findSymbolItem("key4", false);
    ASSERT_NE(key, nullptr);
    // Index 3 in a grid of 3 columns is the first place of the second row: x is -100, and y is -30
    // from the grid plus 10 from the item.
    EXPECT_EQ(key->getPosition(), Point(-100, -20));
    EXPECT_NEAR(key->getContentSize().width, 40, 1);
}

TEST_F(CompiledDocument, EasedKeysHoldInAnyOrderOfFrames) {
    flash::FlashItem* document = compile(R"(
document:
  items:
    - {use: block, name: a, y: 5, delay: 2, keys: {10: {y: 100, rotate: 450, ease: in}, 0: {alpha: 1}, 20: {alpha: 0}}}
)");
    // The delay of 2 moves the last key from 20 to 22, and frame 0 counts too, which makes 23.
    EXPECT_EQ(document->getTotalFrames(), 23);
    const flash::SymbolItem* part = document->findSymbol("a");
    // Easing in squares the time: frame 7 is 5 of 10 frames after the delay, so its share is 0.25.
    // Past the key at 10 the value holds. The frames jump back and forth, so a place that depended
    // on the frame shown before would be caught.
    for (const auto& [frame, share] : {std::pair{7, 0.25}, {22, 1.0}, {0, 0.0}, {10, 0.64}, {3, 0.01}}) {
        document->setFrame(frame);
        EXPECT_NEAR(part->getPosition().y, 5 + 100 * share, 0.2) << frame;
        // Rotations are compared modulo a full turn, so 450 and 90 degrees count as equal.
        EXPECT_NEAR(std::remainder(part->getRotation() - 450 * share, 360), 0, 0.2) << frame;
    }
    // Ten frames after the delay alpha is halfway from 1 to 0, although the key at 10 does not
    // name it. Red over black then gives 128, at y 480 + 105.
    document->setFrame(12);
    EXPECT_TRUE(looksLike(pixel(320, 585), {128, 0, 0}, 8));
}

TEST_F(CompiledDocument, KeysWithAPhaseTakeTurnsInTheEnclosingLoop) {
    flash::FlashItem* document = compile(R"(
document:
  items:
    - name: loop
      items:
        - {use: block, name: a, keys: {0: {x: 0}, 6: {x: 60}, 12: {x: 0}}, phase: 0}
        - {use: block, name: b, keys: {0: {x: 0}, 6: {x: 60}, 12: {x: 0}}, phase: 0.5}
)");
    flash::SymbolItem* loop = document->findSymbol("loop");
    ASSERT_NE(loop, nullptr);
    // The last key is the first again, so the loop shows each place once a pass.
    EXPECT_EQ(loop->getTotalFrames(), 12);
    // A phase of 0.5 puts b 6 of the 12 frames ahead, so at frame 0 it stands where a stands at
    // frame 6.
    for (const auto& [frame, a, b] :
         {std::tuple{0, 0.0, 60.0}, {3, 30.0, 30.0}, {6, 60.0, 0.0}, {9, 30.0, 30.0}}) {
        loop->gotoAndStop(frame);
        EXPECT_NEAR(loop->findSymbolItem("a", false)->getPositionX(), a, 0.01) << frame;
        EXPECT_NEAR(loop->findSymbolItem("b", false)->getPositionX(), b, 0.01) << frame;
    }
}

TEST_F(CompiledDocument, ButtonsSinkAndAnswerWithinTheirHitShape) {
    flash::FlashItem* document = compile(R"(
document: {items: [{name: go, button: true, items: [{use: block}, {name: caption}]}]}
)");
    const flash::SymbolItem* caption = document->findSymbol("go/caption");
    ASSERT_NE(caption, nullptr);
    // The art reaches 20 from the centre, so this point misses it but still lies in the hit shape.
    const Point besideTheArt = kCentre + Point{30, 30};
    touchDown(besideTheArt);
    EXPECT_LT(caption->getPosition().y, -1);
    touchUp(besideTheArt);
    EXPECT_NEAR(caption->getPosition().y, 0, 0.01);
    // At 34 the touch is outside the hit shape, so the list keeps the one tap from before.
    tap(kCentre + Point{34, 0});
    EXPECT_THAT(tapped, testing::ElementsAre("go"));
}

TEST_F(CompiledDocument, MasksAndStatesFollowTheFrame) {
    flash::FlashItem* document = compile(R"(
document:
  items:
    - {shape: [200, 40], x: -200, mask: true, keys: {99: {x: 200}, 0: {x: 0}}}
    - {use: block, w: 200, masked: true}
    - {name: lamp, y: 100, states: [~, {use: block}]}
)");
    // A third of the way the mask's centre is at -200 + 200 * 33 / 99, about -133, and its right
    // edge at -33. The block begins at -100, which leaves 67 visible. The lamp is put in its empty
    // state first, or its ink would widen the bounds.
    document->setFrame(33);
    document->findSymbol("lamp")->gotoAndStop(0);
    EXPECT_NEAR(picture().inkBounds().size.width, 67, 1);
    document->findSymbol("lamp")->gotoAndStop(1);
    EXPECT_TRUE(looksLike(pixel(320, 580), kRed));
}

TEST_F(CompiledDocument, EveryOtherRecordIsReadInStep) {
    // A reader that took too much or too little of one record would misread those after it. The
    // last item therefore carries data, whose number must come out as 2 + 3.
    flash::FlashItem* document = compile(R"(
emitters: {particle/dust: {picture: {use: block}, count: 4}}
fonts: {test/fonts/digits: {chars: "01 "}}
document:
  path: [[0, 0], [100, 0], [100, 80]]
  labels: {3: middle}
  items:
    - {particles: dust, y: 300}
    - {field: count, text: "10", font: 32, bitmap_font: digits}
    - {use: block, drift: {to: left, speed: 10}, blend: screen, tint: [white, 0.5], skew: [10, 5]}
    - {use: block, parallax: {x: true}, hit: 30, motion: {0: {skew: 0}, 5: {skew: [0, 9]}}}
    - {slots: {columns: 2, rows: 3}}
    - {name: crate, size: 32, body: {type: dynamic}, items: {fixture: {sensor: true}}}
    - {joint: {type: prismatic, a: crate}}
    - {name: last, data: {word: "w", flag: true, words: [a, b], number: 2 + 3}}
)");
    stepSeconds(0.5);
    EXPECT_EQ(document->findSymbol("last")->getMySet("number").number, 5);
    EXPECT_NE(document->getFrame("middle"), nullptr);
    EXPECT_NE(document->findSymbol("last")->getPath(), nullptr);
    EXPECT_FALSE(looksLike(pixel(320, 780), engine::kBlack));
}

/// The game's own package. Its documents are spread over several tests, which CTest runs side by side.
class PackagedDocuments : public support::EngineTest, public testing::WithParamInterface<int> {
public:
    // Serves as the stride through the files and as the number of test instances, so the shares
    // cover each file exactly once.
    static constexpr int kShares = 4;
};

TEST_P(PackagedDocuments, LoadAndPlayWithoutAnError) {
    std::vector<std::string> files = listFiles(engine::files::packageDirectory());
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".fl"); });
    // With fewer files than shares, some instance would pass without loading a document.
    ASSERT_GE(files.size(), kShares);
    for (std::size_t i = GetParam(); i < files.size(); i += kShares) {
        SCOPED_TRACE(files[i]);
        flash::FlashItem* document =
            show(flash::FlashItem::createItemFromApp(folderOf(files[i]), stemOf(files[i]) + ".fl"));
        document->setPosition(kCentre);
        document->playWithCount(1);
        draw();
        // One pass has to end within a second more than its duration. Drawing before and after it
        // covers the first and the last frame.
        EXPECT_TRUE(stepUntil([&] { return document->isInEndFrame(); }, document->getDuration() + 1));
        draw();
        ASSERT_THAT(errors(), testing::IsEmpty());
        document->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Share, PackagedDocuments, testing::Range(0, PackagedDocuments::kShares));

}  // namespace
}  // namespace content
