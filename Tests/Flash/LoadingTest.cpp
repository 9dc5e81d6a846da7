/*
 * Checks how documents are read, refused, shared, copied and searched. Most tests build the bytes
 * with the helpers, while one document is spelled out by hand so that the format itself is pinned
 * down independently of them. The bytes go through the fixture into the package, the loader turns
 * them into a tree of symbols, and the tests compare that tree, the drawn pixels and the log.
 * Errors have to be announced with expectError or allowError before the load that logs them.
 */
#include "Engine/Render/TextureCache.h"
#include "Tests/Flash/FlashTest.h"
#include "flash/Elements/BmpItem.h"
#include "flash/Elements/Shape.h"
#include "flash/FlashManager.h"
#include "flash/Format/ComboImage.h"
#include "flash/Format/Document.h"
#include "flash/Lookup.h"
#include "flash/TextItem.h"
#include "flash/Timeline/Layer.h"

namespace flash {
namespace {

using namespace std::string_literals;
using Loading = FlashTest;

// clang-format off
/// A document written out byte by byte: a bitmap in a symbol that is moved and faded, a text and a path.
const Bytes kByHand =
    "\0\0\0\1" "\0\5" "atlas"                                 // one atlas
    "\0\4" "hand" "\0\4" "null" "\0\0\0\0"                    // name, no batch
    "\0\0\0\2"                                                // two library items
      "\0" "\0\5" "atlas" "\0\0\0\0"                          // a bitmap: rectangle 0
      "\2" "\x42\xc8\0\0" "\x42\xc8\0\0"                      // a clip of 100 x 100
        "\0\5" "atlas" "\0\0\0\4" "\0\0\0\1" "\0\0\0\1"       //   its batch, one layer, one frame
        "\0\1" "a" "\0" "\0\0\0\0" "\0\0\0\1"                 //   a plain layer of one key frame
          "\0\1" "*" "\0" "\0\0\0\1"                          //     no label, no script, one element
            "\2" "\0\0\0\0"                                   //       the bitmap
            "\x42\xc8\0\0" "\x42\xc8\0\0" "\0\0\0\0" "\0\0\0\0" "\x3f\0\0\0" "\x3f\0\0\0"  // centred
            "\0" "\0\0\0\0" "\0\0\0\0" "\x3f\x80\0\0" "\x3f\x80\0\0"                       // no skew, scale 1
          "\0" "\0\0\0\0" "\0\0\0\1" "\0" "\0"                //     no tween, frame 0 only, no sound
    "\0\0\0\2" "\0\0\0\x0c"                                   // two layers, twelve frames
      "\0\1" "b" "\0" "\0\0\0\0" "\0\0\0\1"
        "\0\2" "go" "\0" "\0\0\0\2"                           //   label "go", two elements
          "\2" "\0\0\0\1"                                     //     the clip
            "\x42\xc8\0\0" "\x42\xc8\0\0" "\x42\xc8\0\0" "\x42\xc8\0\0" "\0\0\0\0" "\0\0\0\0"  // at 100, 100
            "\1" "\0\0\0\0" "\x3f\x80\0\0" "\x3f\x80\0\0"
            "\0" "\0\3" "car" "\0" "\3"                       //       plain class, name, no blend, colour mode
            "\x64\0\0" "\x64\0\0" "\0\0\0" "\0\0\x80"         //       red kept, no green, blue 0 % + 128
            "\0\1" "\0\1" "n" "\1" "\x40\0\0\0"               //       n = 2
          "\1"                                                //     a text field
            "\x42\xc8\0\0" "\x42\x48\0\0" "\x43\x96\0\0" "\x43\x96\0\0" "\0\0\0\0" "\0\0\0\0"
            "\1" "\0\0\0\0" "\x3f\x80\0\0" "\x3f\x80\0\0"
            "\1" "\0\5" "title" "\0\4" "Sans" "\0\3" "a\rb" "\0\0\0\x14" "\1\2\3\xff" "\2"
        "\1" "\0\0\0\0" "\0\0\0\x0c" "\0" "\0"                //   a tween over all twelve frames
          "\0\0\0\1" "\x3f\0\0\0" "\1" "\x41\x20\0\0" "\x41\xa0\0\0"  // in 0.5 s, straight by (10, 20)
          "\0\0\0\1" "\x3f\0\0\0" "\0\0\0\0"                  //     no turn
          "\0\0\0\0" "\0\0\0\0" "\0"                          //     no skew, scale or colour
      "\0\4" "path" "\0" "\0\0\0\0" "\0\0\0\1"
        "\0\1" "*" "\0" "\0\0\0\1"
          "\0" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\2" "\0\0\0\1"  // a polygon of one part
            "\0" "\0\0\0\1" "\1"                              //       one straight edge
            "\x3f\x80\0\0" "\x40\0\0\0" "\x40\x40\0\0" "\x40\x80\0\0"
            "\xff\xff\xff\xfb" "\1" "\xff\0\0\xff"            //       width -5, solid red
        "\0" "\0\0\0\0" "\0\0\0\x0c" "\0" "\0"
    "\x49\x96\x02\xd2"s;
// clang-format on

TEST_F(Loading, ReadsADocumentWrittenByHand) {
    // Each expectation below can be traced to one group of bytes in the string above, so a change
    // to the format has to be made in both places.
    FlashItem* doc = show(load(kByHand));
    EXPECT_EQ(doc->getDocumentName(), "hand");
    EXPECT_FALSE(doc->isPlay());
    // Twelve frames at the 24 a second of the settings last half a second.
    EXPECT_FLOAT_EQ(doc->getDuration(), 0.5F);
    EXPECT_NE(doc->getFrame("go"), nullptr);
    // The white square keeps 100 % of its red, loses its green and gets 0 % + 128 as its blue,
    // which gives (255, 0, 128).
    EXPECT_TRUE(looksLike(pixel(55, 55), {255, 0, 128}));

    SymbolItem* car = doc->findSymbol("car");
    EXPECT_EQ(car->getMySet("n").number, 2);
    // Frame 6 is 0.25 s, half of the tween of 0.5 s by (10, 20). Half of the way is (5, 10), and y
    // in the file points down, so the symbol goes from (100, 100) to (105, 90).
    doc->setFrame(6);
    EXPECT_TRUE(isAt(car->getPosition(), {105, 90}));

    const TextItem* title = doc->findTextItem("title");
    // The carriage return in the file comes out as a line feed.
    EXPECT_EQ(title->getString(), "a\nb");
    EXPECT_EQ(title->getColor(), (engine::Color{1, 2, 3}));
    EXPECT_EQ(title->getAlignment(), engine::TextAlignment::Right);

    // The only shape in the document is the one in the layer "path". The symbol of the other layer
    // hands it out, and it is not drawn itself.
    const Shape* path = car->getPath();
    EXPECT_FALSE(path->isVisible());
    // The edge ends at (3, 4) in the file; y changes its sign. The width of -5 in the file is read
    // as 1.
    EXPECT_TRUE(isAt(path->getEdges().at(0).getEnd(), {3, -4}));
    EXPECT_EQ(path->getEdges().at(0).stroke.width, 1);
}

// Loading has to return an item even for damaged bytes, because each result is shown, played,
// touched and removed without a check for null.
TEST_F(Loading, EveryTruncationAndEveryWrongByteIsSurvived) {
    allowError("");
    const auto exercise = [this](const Bytes& file) {
        FlashItem* doc = show(load(file));
        doc->play();
        step(3);
        doc->isTouch({100, 100});
        doc->removeFromParent();
    };
    // The string literal carries the suffix s, so its zero bytes count in size(). The lengths run
    // from nothing to one byte short of the whole, and each of these loads has to log the check
    // error exactly once, hence as many errors as there are bytes.
    for (std::size_t length = 0; length < kByHand.size(); ++length)
        exercise(kByHand.substr(0, length));
    EXPECT_EQ(timesLogged("Check Error test.fl"), std::ssize(kByHand));

    // A changed byte may still give a readable document, so nothing is expected of the log or the
    // content here, only that loading, playing, touching and removing come to an end.
    for (std::size_t i = 0; i < kByHand.size(); ++i) {
        for (const char wrong : {'\x01', '\x7f', '\xff'})
            exercise(Bytes(kByHand).replace(i, 1, 1, wrong));
    }
}

TEST_F(Loading, RefusesWhatCouldDoHarm) {
    expectError("is damaged");
    allowError("Check Error");
    List deep{square()};
    List doubling{square()};
    // Library entry i + 1 holds entry i, so the last entry is a chain of one hundred clips around
    // the square.
    for (int i = 0; i < 100; ++i)
        deep.push_back(clip(still({instance(i)})));
    // Each entry holds the one before it twice, so the twelfth clip stands for 2 + 4 + ... + 4096
    // = 8190 symbols, although the file itself stays small.
    for (int i = 0; i < 12; ++i)
        doubling.push_back(clip(still({instance(i), instance(i)})));
    // Replaces the square at the bottom with a clip that holds a text of 30000 characters.
    // Expanded in full, its 4096 copies would carry over 120 million characters.
    doubling.front() = clip(still({textField("t", {}, std::string(30000, 'x'))}));
    Bytes script = i16(0);
    // Puts a new head in front of the script in each round, so the result is nested a thousand
    // levels deep around the empty one.
    for (int i = 0; i < 1000; ++i)
        script = i16(1) + i16(129) + script;

    // Pairs a file with a part of the message it has to cause. In the two cases with too many or
    // too deep symbols the main timeline is empty, so it is the library alone that leads to the
    // refusal.
    const std::pair<Bytes, const char*> cases[] = {
        {document({atlasPicture(0, "../secret")}, still({})), "leaves its folder"},
        {document({}, still({}), "/etc/secret"), "leaves its folder"},
        {document({}, timeline(1, {layer({key(0, 1, {}, {.sound = sound("../secret")})})})),
         "leaves its folder"},
        {document({}, still({textField("t", {}, "0", 2, "../secret")})), "leaves its folder"},
        {document({square()}, still({instance(0, {.classRecord = i8(4) + text("/secret")})})),
         "leaves its folder"},
        {document({square()}, still({instance(1)})), "library index"},
        {document({square()}, still({instance(0, {.classRecord = i8(8)})})), "unknown class"},
        {document({}, i32(INT32_MAX)), "count is too large"},
        {document(deep, still({})), "symbols are nested too deeply"},
        {document(doubling, still({})), "too many symbols"},
        {document({}, timeline(1, {layer({key(0, 1, {}, {.script = script})})})),
         "script is nested too deeply"},
    };
    // Several cases share a reason, so the count is compared with the one just before the load. A
    // plain check that the text was logged would let the later ones pass on the message of an
    // earlier one.
    for (const auto& [file, reason] : cases) {
        const int before = timesLogged(reason);
        load(file);
        EXPECT_EQ(timesLogged(reason), before + 1) << reason;
    }
    // The refused path must not be repeated in the log; every path above contains this word.
    EXPECT_FALSE(logged("secret"));
}

TEST_F(Loading, MissingFilesAndABadEndMarkerOnlyLog) {
    expectError("FlashFile error = gui/absent.fl");
    expectError("Check Error");
    expectError("frame有元件沒初始");
    allowError("absent.fl");
    // A missing file gives an empty item of size zero, not a null pointer.
    EXPECT_EQ(FlashItem::createItemFromApp("gui", "absent.fl")->getContentSize(), engine::Size());

    // The element of kind 3 yields no child but does not end the reading: the box before it and
    // the text after it are both there.
    Bytes file = document({}, still({box({0, 0, 30, 20}), i8(3), textField("t", {})}));
    // Raises the last byte of the end marker, which turns 1234567890 into 1234567891. The content
    // has been read by then and is kept.
    ++file.back();
    EXPECT_EQ(load(file)->getChildren().size(), 2U);
}

TEST_F(Loading, TheFirstReadOfTheSettingsServesTheWholeRunEvenWhenItFails) {
    // The settings are remembered for the whole process, so what earlier tests have read would
    // decide the result without a process of its own.
    inFreshProcess([&] {
        expectError("Document read error");
        expectError("資料檔版本 2.0程式版本 1.89");
        allowError("document.set");
        Document::getDocument("nowhere");
        // The failed read leaves a rate of 24, and that failure counts as the first read.
        EXPECT_EQ(Document::wholeFrameRate(), 24);

        // A folder whose settings could be read does not change the rate that the run has settled on.
        writeSettings(30.9F, "2.0");
        // 60 frames at the settled rate of 24 last 2.5 s, although the file now says 30.9.
        EXPECT_FLOAT_EQ(load(document({}, still({}, 60)))->getDuration(), 2.5F);
        EXPECT_FLOAT_EQ(Document::getDocument("gui").frameRate, 24);

        // Only an explicit reload reads again, and its record then serves every folder.
        EXPECT_FLOAT_EQ(Document::getDocument("gui", true).frameRate, 30.9F);
        // The record keeps 30.9, but playback uses the whole rate of 30: 60 / 30 = 2 s, where 30.9
        // would give about 1.94 s.
        EXPECT_FLOAT_EQ(load(document({}, still({}, 60)))->getDuration(), 2);
        EXPECT_FLOAT_EQ(Document::getDocument("nowhere").frameRate, 30.9F);
    });
}

TEST_F(Loading, AnAtlasIsSharedAndLeavesTheCacheWithItsLastUser) {
    const Bytes file = document({atlasPicture()}, still({bitmap(0)}), "atlas");
    FlashItem* first = show(load(file));
    FlashItem* second = show(load(file));
    EXPECT_EQ(first->getTexture(), second->getTexture());
    first->removeFromParent();
    step();
    // The second document still draws from the shared texture after the first has gone.
    EXPECT_TRUE(looksLike(pixel(50, 50), engine::kWhite));
    EXPECT_EQ(engine::TextureCache::shared().find("gui/images/atlas.png"), second->getTexture());

    second->removeFromParent();
    step();
    // The cache is asked after a step, once the removal of the last user has been worked off.
    EXPECT_EQ(engine::TextureCache::shared().find("gui/images/atlas.png"), nullptr);
}

TEST_F(Loading, ADownloadedDocumentShadowsThePackagedOneAndUsesItsAtlas) {
    // The two files differ in their number of frames, which tells them apart: seven in the
    // writable folder, the default in the package. The atlas exists in the package alone.
    writable().write("gui/test.fl", document({atlasPicture()}, still({bitmap(0)}, 7)));
    EXPECT_EQ(load(document({}, still({})))->getTotalFrames(), 7);
}

TEST_F(Loading, CopiesAndLateLoadsAreWholeDocuments) {
    FlashItem* original = load(kByHand);
    FlashManager::shareManager().addItem(original, 2);
    // The entry at 1 is a copy with a tree of its own: changing its text leaves the original as it
    // was, and its symbols name the copy as their document.
    FlashItem* copy = FlashManager::shareManager().getItems().at(1);
    copy->findTextItem("title")->setString("other");
    EXPECT_EQ(original->findTextItem("title")->getString(), "a\nb");
    EXPECT_EQ(copy->findSymbol("car")->getFlashItem(), copy);
    EXPECT_EQ(copy->getAllNode().size(), original->getAllNode().size());
    // Once the shown copy leaves the scene the list of the manager is empty, not just one entry
    // shorter.
    show(copy)->removeFromParent();
    EXPECT_THAT(FlashManager::shareManager().getItems(), IsEmpty());

    // The listener keeps a reference, so the document is still there when it is examined after the
    // step. The file read is still the one written by the load at the top.
    struct : LoadListener {
        Ref<FlashItem> document;
        void loaded(FlashItem* item) override { document = item; }
    } listener;
    FlashItem::createItemFromApping("gui", "test.fl", &listener);
    step();
    EXPECT_NE(listener.document->findSymbol("car"), nullptr);
}

TEST_F(Loading, ALateLoadWaitsUntilEveryAtlasHasItsTexture) {
    struct : LoadListener {
        int steps = 0;
        Ref<FlashItem> document;
        engine::Size sizeWhenLoaded;
        void loading() override { ++steps; }
        void loaded(FlashItem* item) override {
            document = item;
            sizeWhenLoaded = item->getContentSize();
        }
    } listener;
    expectError("late.png");
    package.write("gui/images/late.list", counted({}));
    package.write("gui/test.fl", i32(1) + text("late") + text("test") + text("null") + i32(0) +
                                     counted({square()}) + still({instance(0, {"s"})}) + i32(1234567890));
    FlashItem* document = FlashItem::createItemFromApping("gui", "test.fl", &listener);
    step(3);
    EXPECT_EQ(listener.steps, 3);
    EXPECT_EQ(listener.document, nullptr);

    // Hands over a texture in place of the missing picture, which is what the load has been
    // waiting for.
    document->loadImage("late")->loadimageingOk(engine::TextureCache::shared().load("gui/images/atlas.png"));
    step(3);
    EXPECT_EQ(listener.steps, 4) << "the step ends with the load";
    ASSERT_EQ(listener.document, document);
    EXPECT_NE(document->findSymbol("s"), nullptr);
    EXPECT_EQ(listener.sizeWhenLoaded, (engine::Size{})) << "measured just after it is handed over";
    EXPECT_EQ(document->getContentSize(), (engine::Size{100, 100}));
    // One node for one instance: the steps spent waiting have not built the content more than
    // once.
    EXPECT_EQ(document->getAllNode().size(), 1U);
}

TEST_F(Loading, LookUpsFindByNameOrPathAndReportWhatTheyMiss) {
    std::vector<std::string> misses;
    // The observer is global and captures a local vector by reference, so it has to be taken off
    // again before this test returns.
    setLookupMissObserver([&](const LookupMiss& miss) { misses.push_back(miss.document + ":" + miss.name); });
    FlashItem* doc = open({square(), clip(still({instance(0, {"x"}), textField("t", {})}))},
                          still({instance(1, {"a"}), instance(1, {"b"})}));
    SymbolItem* b = doc->findSymbol("b");
    // A path picks the x inside b, while the bare name on the next line gives the first match, the
    // x inside a.
    EXPECT_EQ(doc->findSymbol("b/x")->getParent(), b);
    EXPECT_EQ(doc->findSymbolItem("x")->getParent(), doc->findSymbol("a"));
    // A symbol is part of its own search.
    EXPECT_THAT(b->findSymbolItems("b"), ElementsAre(b));
    EXPECT_EQ(doc->findTextItems("t").size(), 2U);
    {
        // While this object lives, misses are not reported. The miss of findSymbol is remembered
        // all the same, which matters for the last look-up of "late".
        const OptionalLookup optional;
        EXPECT_EQ(doc->findSymbol("late"), nullptr);
    }
    EXPECT_THAT(misses, IsEmpty());

    // This look-up reports its miss but does not remember it, so it finds the symbol that is added
    // next.
    EXPECT_EQ(doc->findSymbolItem("late"), nullptr);
    SymbolItem* late = b->copy();
    late->setName("late");
    doc->addChild(late);
    EXPECT_EQ(doc->findSymbolItem("late"), late);
    EXPECT_EQ(doc->findSymbol("late"), nullptr) << "this look-up remembers its misses";
    // Both fields called "t" lie inside the clips, and false keeps the search to the document's
    // own children.
    EXPECT_EQ(doc->findTextItem("t", false), nullptr);
    EXPECT_THAT(misses, ElementsAre("test.fl:late", "test.fl:late", "test.fl:t"));
    setLookupMissObserver({});
}

TEST_F(Loading, ADeepSymbolLookUpIsRememberedByEachSymbolOnTheWay) {
    FlashItem* doc = open({square(), clip(still({instance(0, {"x"})})), clip(still({instance(1, {"a"})}))},
                          still({instance(2, {"outer"})}));
    SymbolItem* x = doc->findSymbolItem("x");
    ASSERT_NE(x, nullptr);
    // A new search would no longer find the name "x", so the hits below can only come from what
    // outer and a have remembered.
    x->setName("renamed");
    EXPECT_EQ(doc->findSymbol("outer")->findSymbolItem("x"), x);
    EXPECT_EQ(doc->findSymbol("a")->findSymbolItem("x", false), x);
}

TEST_F(Loading, ASymbolPlaysOnAfterItsDocumentHasGone) {
    FlashItem* doc = open({square(24)}, still({instance(0, {"s"})}));
    // The symbol is taken out of the document and shown by itself, so it outlives the document
    // that is removed next.
    SymbolItem* symbol = show(doc->getSymbolItemWithNoParent("s"));
    doc->removeFromParent();
    stepSeconds(0.5);
    EXPECT_EQ(symbol->getFlashItem(), nullptr);
    // Half a second is twelve frames; the lower bound leaves room for the steps at either end.
    EXPECT_GT(symbol->getCurrentFrame(), 8);
}

}  // namespace
}  // namespace flash
