/*
 * Builds small documents byte by byte and checks how special symbols behave once a timeline runs
 * them: parallax layers, drifting symbols, grids, particle effects and frame scripts. The helpers
 * join encoded values into instances and script nodes, open() turns these into a document, and
 * step() or stepSeconds() lets time pass before a check. The scripts are run by Scripted, a
 * timeline that carries out the commands it is given.
 */
#include "Engine/Effects/ParticleSystem.h"
#include "Tests/Flash/FlashTest.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Script/JavaScript.h"
#include "flash/Symbols/ParticleSymbol.h"
#include "flash/Symbols/SortSymbol.h"

namespace flash {
namespace {

using SymbolClasses = FlashTest;

TEST_F(SymbolClasses, ParallaxBackdropsReachTheirEdgeWithTheDocument) {
    // The document is as wide as its near part, 1640, and can travel 1000 in a window of 640,
    // while the far part of 740 can travel 100. So at -1000 the far part stands at -100. A part of
    // 640 has nothing to spare and moves along with its document.
    const Bytes horizontal = i8(3) + i8(1) + i8(0) + f32(9, 9);
    FlashItem* wide = open({square()}, still({instance(0, {"far", {}, {740, 100}, horizontal}),
                                              instance(0, {"near", {}, {1640, 100}})}));
    FlashItem* windowSized = open({square()}, still({instance(0, {"far", {}, {640, 100}, horizontal})}));
    wide->setPosition(-1000, 0);
    windowSized->setPosition(-10, 0);
    draw();
    EXPECT_TRUE(isAt(wide->findSymbol("far")->getWorldPosition(), {-100, 0}));
    EXPECT_TRUE(isAt(windowSized->findSymbol("far")->getWorldPosition(), {-10, 0}));
}

TEST_F(SymbolClasses, ADriftingSymbolComesRoundAgainAndAgain) {
    FlashItem* doc = open({square()}, still({instance(0, {"cloud", {}, {100, 100}, i8(6) + i8(1) + f32(64)}),
                                             instance(0, {"sky", {}, {640, 100}})}));
    const SymbolItem* cloud = doc->findSymbol("cloud");
    stepSeconds(740 / 64.0 + 10);
    EXPECT_NEAR(cloud->getPositionX(), 540, 3);
    // Another 20 seconds at 64 a second make 1280 points, twice the sky's width of 640, and bring
    // the cloud back to the same place.
    stepSeconds(20);
    EXPECT_NEAR(cloud->getPositionX(), 540, 6);
}

TEST_F(SymbolClasses, ACopiedGridKeepsItsClassAndSlots) {
    FlashItem* doc =
        open({square()}, still({instance(0, {"grid", {}, {100, 100}, i8(5) + i8(9) + i32(2) + i32(1)})}));
    // The cast tells whether the copy is still a SortSymbol; a plain symbol would give null. Its
    // two slots lie 50 apart in a width of 100.
    const auto* grid = dynamic_cast<SortSymbol*>(doc->findSymbol("grid")->copy());
    EXPECT_EQ(grid->getAlignment(), 4);
    EXPECT_THAT(grid->getStorage(), ElementsAre(Point(0, -50), Point(50, -50)));
}

/// Writes the effect "p.plist", emitting for that long, and answers an instance of it named "p".
Bytes particles(support::TemporaryPackage& package, const std::string& duration) {
    const auto entry = [](const std::string& name, const std::string& value) {
        return "<key>" + name + "</key><real>" + value + "</real>";
    };
    package.write("gui/particles/p.plist", "<plist><dict><key>textureFileName</key><string>dot.png</string>" +
                                               entry("duration", duration) + entry("maxParticles", "60") +
                                               entry("particleLifespan", "1") + "</dict></plist>");
    return instance(0, {.name = "p", .classRecord = i8(4) + text("p.plist")});
}

TEST_F(SymbolClasses, ParticlesStartWithTheirKeyFrameAndOnlyEndlessOnesEndWithIt) {
    writePicture("gui/particles/dot.png", 4, 4);
    for (const std::string duration : {"2", "-1"}) {
        const Bytes effect = particles(package, duration);
        FlashItem* doc =
            open({square()}, timeline(24, {layer({key(0, 5), key(5, 13, {effect}), key(18, 6)})}));
        const auto* system = dynamic_cast<ParticleSymbol&>(*doc->findSymbol("p")).getParticleSystem();
        // Key frame 5 is the sixth frame, so the finite effect counts 6/24 of a second and then
        // its 2 seconds: 2.25. The endless one adds nothing to the timeline's 24 frames, which
        // last 1 second.
        EXPECT_FLOAT_EQ(doc->getDurationWithParticle(), duration == "2" ? 2.25F : 1);
        doc->playWithCount(1);
        // The checks fall at 0.1, 0.6 and 0.9 seconds, near frames 2, 14 and 21. The effect's key
        // frame covers 5 to 17, so these are before it, inside it and after it.
        stepSeconds(0.1);
        EXPECT_FALSE(system->isEmitting());
        stepSeconds(0.5);
        EXPECT_GT(system->getParticleCount(), 15);
        stepSeconds(0.3);
        EXPECT_EQ(system->isEmitting(), duration == "2");
    }
}

TEST_F(SymbolClasses, AnEndlessEffectThatCodeStartsOutsideItsKeyFrameEndsInTheNextUpdate) {
    writePicture("gui/particles/dot.png", 4, 4);
    FlashItem* doc =
        open({square()}, timeline(24, {layer({key(0, 5), key(5, 13, {particles(package, "-1")})})}));
    auto& effect = dynamic_cast<ParticleSymbol&>(*doc->findSymbol("p"));
    doc->getScheduler()->setTimeScale(0);  // every update shows the same frame again
    doc->gotoAndPlay(2);
    step(3);
    // The timeline stands before the effect's key frame at 5, so it is this call alone that starts
    // the emission.
    effect.setVisible(true);
    EXPECT_TRUE(effect.getParticleSystem()->isEmitting());
    step(1);
    EXPECT_FALSE(effect.getParticleSystem()->isEmitting());
}

TEST_F(SymbolClasses, AnEffectInATimelineOfOneFrameStartsOnlyOnce) {
    writePicture("gui/particles/dot.png", 4, 4);
    FlashItem* doc = open({square()}, still({particles(package, "0.1")}));
    const auto* system = dynamic_cast<ParticleSymbol&>(*doc->findSymbol("p")).getParticleSystem();
    doc->play();
    step(3);
    EXPECT_TRUE(system->isEmitting());
    // By now the 0.1 seconds of emission are over, though the timeline has gone on showing its one
    // frame.
    stepSeconds(0.5);
    EXPECT_FALSE(system->isEmitting()) << "not started anew in each update";
}

// A script node is its type, its value, the number of its children and then the children, which
// are built the same way.
Bytes node(int type, const Bytes& value, const List& children = {}) {
    return i16(type) + value + i16(static_cast<int>(children.size())) + joined(children);
}

// The name goes in front of the arguments as a child like them, so call("stop") holds one child
// and a call with one argument holds two.
Bytes call(const std::string& name, List arguments = {}) {
    arguments.insert(arguments.begin(), node(39, text(name)));
    return node(134, "", {node(38, "", arguments)});
}

/// A timeline that obeys its frame scripts.
struct Scripted : MySpriteBatchNode, ScriptFunctoin {
    explicit Scripted(const Bytes& frames) {
        DocumentReader reader;
        reader.openBytes({frames.begin(), frames.end()});
        readTimeline(reader);
    }
    // These four overrides pass a script's commands on to the timeline. The base class must be
    // named, or each would call itself without end.
    void play() override { MySpriteBatchNode::play(); }
    void stop() override { MySpriteBatchNode::stop(); }
    void gotoAndPlay(int frame) override { MySpriteBatchNode::gotoAndPlay(frame); }
    void gotoAndStop(int frame) override { MySpriteBatchNode::gotoAndStop(frame); }
    void addEventListener(const std::string& event, const JSNode* function) override {
        listeners.push_back(event + " " + JSNode::getFunctionName(function));
    }

    std::vector<std::string> listeners;
};

TEST_F(SymbolClasses, FrameScriptsDriveOnlyTimelinesThatTakeThem) {
    // The stop() sits in the body of onTap, which the script defines but does not run, so the
    // timeline is not halted by it.
    const Bytes jump = i16(4) + node(109, text("onTap"), {call("stop")}) + node(77, "", {node(40, f32(1))}) +
                       call("addEventListener", {node(41, text("click")), node(39, text("onTap"))}) +
                       call("gotoAndPlay", {node(40, f32(5))});
    // The second node is a call without a name, which must do no harm.
    const Bytes stay = i16(2) + call("gotoAndStop", {node(40, f32(8))}) + node(134, "", {node(38, "")});
    const Bytes frames =
        timeline(12, {layer({key(0, 7, {}, {.script = jump}), key(7, 5, {}, {.script = stay})})});

    FlashItem* plain = open({}, frames);
    auto* scripted = engine::make<Scripted>(frames);
    show(scripted)->setFrame(0);
    // Scripts count frames from 1 and getCurrentFrame() from 0, so gotoAndPlay(5) leads to 4 and,
    // later, gotoAndStop(8) to 7. The plain document ignores both and plays its 12 frames to the
    // last, 11.
    EXPECT_EQ(scripted->getCurrentFrame(), 4);
    EXPECT_THAT(scripted->listeners, ElementsAre("click onTap"));
    plain->playWithCount(1);
    stepSeconds(1);
    EXPECT_EQ(scripted->getCurrentFrame(), 7);
    EXPECT_EQ(plain->getCurrentFrame(), 11);
}

TEST_F(SymbolClasses, AFrameScriptRunsInEveryShowOfItsFrame) {
    const Bytes listen = i16(1) + call("addEventListener", {node(41, text("click")), node(39, text("f"))});
    auto* scripted =
        engine::make<Scripted>(timeline(3, {layer({key(0, 2, {}, {.script = listen}), key(2, 1)})}));
    show(scripted)->play();
    // An update of zero time shows the same frame again, and the script runs with it: four
    // updates, four listeners.
    for (int update = 0; update < 4; ++update)
        scripted->update(0);
    EXPECT_EQ(scripted->listeners.size(), 4);
}

}  // namespace
}  // namespace flash
