/*
 * Checks how timelines advance, tell their listeners, start sounds and move symbols along tweens.
 * The playback tests let time pass in steps or call update themselves, and read what a recording
 * listener has noted. The tween tests do without time: they put a clip on a chosen frame and
 * compare the values of the symbol inside. Unless a test writes other settings, 24 frames make one
 * second, and since a frame is shown before the time moves on, half a second of play ends on frame
 * 11.
 */
#include <array>
#include <functional>

#include "Tests/Flash/FlashTest.h"
#include "Tests/Support/SoundRecorder.h"
#include "flash/FlashMethod.h"

namespace flash {
namespace {

/// Notes ends as "e" and final ends as "F".
struct Recorder : engine::Object, PlayListener {
    std::string events;
    std::vector<int> frames;  // each one that was shown
    // Called after the event has been noted, so a callback can tell from the string how far
    // playback has come.
    std::function<void()> onEnd, onFinalEnd;

    void playing(MySpriteBatchNode* node) override {
        // A frame that stays up for several steps is noted once, but one that returns after
        // another is noted again.
        if (frames.empty() || frames.back() != node->getCurrentFrame())
            frames.push_back(node->getCurrentFrame());
    }
    void end(MySpriteBatchNode*) override {
        events += 'e';
        if (onEnd) onEnd();
    }
    void finalEnd(MySpriteBatchNode*) override {
        events += 'F';
        if (onFinalEnd) onFinalEnd();
    }
};

struct Playback : FlashTest {
    // Timelines take references to their listener, so a count of 1 means that this one is the only
    // one left.
    const Ref<Recorder> heard = engine::make<Recorder>();
};

TEST_F(Playback, EndsOnceForEachPassAndFinallyAfterTheLast) {
    // Frames, passes and events. Six frames take 0.25 s, and zero passes still play one. With -1
    // there is no last pass: 48 frames end after 2 s and 4 s within the five seconds, without a
    // final end. A single frame reports one end and no final end, whatever the count.
    const std::tuple<int, int, std::string> cases[] = {
        {6, 3, "eeeF"}, {6, 0, "eF"}, {48, -1, "ee"}, {1, 3, "e"}};
    for (const auto& [frames, loops, events] : cases) {
        heard->events.clear();
        FlashItem* doc = open({}, still({}, frames));
        doc->playWithCount(loops, heard);
        stepSeconds(5);
        EXPECT_EQ(heard->events, events);
        doc->removeFromParent();
        EXPECT_EQ(heard->referenceCount(), 1);
    }
}

// At a frame rate of its own, which only the first read of the settings in a run sets.
TEST_F(Playback, PlaysRangesAndBackwards) {
    inFreshProcess([&] {
        writeSettings(30);
        FlashItem* doc = open({}, timeline(16, {layer({key(0, 3), key(3, 13)})}));
        const auto framesShown = [&] {
            // Returns the frames of this second and empties the list, so the next call starts
            // afresh.
            stepSeconds(1);
            return std::exchange(heard->frames, {});
        };
        // Both ends of the range belong to it, and the four frames are played twice.
        doc->playWithCount(2, 10, 13, heard);
        EXPECT_THAT(framesShown(), ElementsAre(10, 11, 12, 13, 10, 11, 12, 13));
        EXPECT_FALSE(doc->isPlay());

        doc->reversPlayWithCount(1, heard);
        EXPECT_THAT(framesShown(), ElementsAre(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
        // Two forward passes with their final end, then one backward pass with its own.
        EXPECT_EQ(heard->events, "eeFeF");

        for (int frame = 0; frame < 16; ++frame) {
            doc->gotoAndPlay(frame);
            // An update of no time shows the frame that was sought. Frame 3 is a key frame, and
            // jumping past it must not pull playback back to it.
            doc->update(0);
            EXPECT_EQ(doc->getCurrentFrame(), frame) << "a seek is no skipped key frame";
            // Frame 16 is one past the last, 15, and leads back to the start.
            doc->setFrame(16);
            EXPECT_EQ(doc->getCurrentFrame(), 0);
        }
    });
}

TEST_F(Playback, ALongTickStopsAtTheNextKeyFrame) {
    FlashItem* doc = open({}, timeline(30, {layer({key(0, 30)}), layer({key(0, 5), key(5, 25)})}));
    doc->gotoAndPlay(3);
    // Six frames on from 3 would be 9, but the key frame at 5 lies in between and is not skipped.
    // The second update shows 5 and moves on by six to 11, which the update of no time then shows.
    doc->update(6 / 24.0F);
    doc->update(6 / 24.0F);
    EXPECT_EQ(doc->getCurrentFrame(), 5);
    doc->update(0);
    EXPECT_EQ(doc->getCurrentFrame(), 11);
}

TEST_F(Playback, ListenersMayReplayRemoveEachOtherAndFreeTheNode) {
    FlashItem* doc = open({}, still({}, 6));
    heard->onFinalEnd = [&] {
        // The comparison holds after the first run only, so the replay happens once: "eF" is
        // followed by "eeF".
        if (heard->events == "eF") doc->playWithCount(2, heard);
    };
    doc->playWithCount(1, heard);
    stepSeconds(2);
    EXPECT_EQ(std::exchange(heard->events, {}), "eFeeF");

    const Ref<Recorder> second = engine::make<Recorder>();
    const engine::WeakRef<FlashItem> watched = doc;
    // Has to be cleared: the string is empty again, so the coming run would end at "eF" too, and
    // the old callback would play a document that has been removed.
    heard->onFinalEnd = {};
    // Removes the other listener and the document while the document is still reporting its end.
    // The second listener hears nothing, the first still gets its final end, and the document is
    // freed afterwards.
    heard->onEnd = [&] {
        doc->playerListenRelease(second);
        doc->removeFromParent();
    };
    doc->playWithCount(1, heard);
    doc->setPlayListener(second);
    stepSeconds(1);
    EXPECT_EQ(heard->events, "eF");
    EXPECT_EQ(second->events, "");
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Playback, ClipsPlayByThemselvesUnlessHiddenOrStopped) {
    FlashItem* doc =
        load(document({square(100), button()}, still({instance(0, {"ap_a"}), instance(0, {"b"}),
                                                      instance(0, {"hidden"}), instance(1, {"button"})})));
    const auto frameOf = [doc](const char* name) { return doc->findSymbol(name)->getCurrentFrame(); };
    doc->stopAll(true);
    doc->findSymbol("hidden")->play();
    doc->findSymbol("hidden")->setShow(false);
    // Doubles the speed, so one second covers 48 frames, and the last one shown is 47.
    doc->getScheduler()->setTimeScale(2);
    show(doc)->stopAll(false);
    doc->findSymbol("hidden")->play();
    stepSeconds(1);
    EXPECT_NEAR(frameOf("ap_a"), 47, 1);
    // Frame numbers are not negative, so a sum of 0 means that all three have stayed at their
    // first frame. The clips "ap_a" and "b" come from the same library entry and differ only in
    // their names.
    EXPECT_EQ(frameOf("b") + frameOf("hidden") + frameOf("button"), 0);
    // The document itself has one frame; with true the 100 frames of its clips count.
    EXPECT_FLOAT_EQ(doc->getDuration(true), 100 / 24.0F);
}

TEST_F(Playback, FrameSoundsPlayOnceAPassOnTheSceneOnly) {
    const support::SoundRecorder sounds;
    package.write("gui/sounds/a.wav", "");
    package.write("gui/sounds/b.wav", "");
    FlashItem* doc = load(document({}, timeline(8, {layer({key(0, 4, {}, {.sound = sound("a.wav")}),
                                                           key(4, 4, {}, {.sound = sound("b.wav", 2)})})})));
    // Loading alone starts no sound, even though frame 0 carries one.
    EXPECT_THAT(sounds.effects, IsEmpty());
    show(doc)->playWithCount(2);
    stepSeconds(2);
    // Two passes of eight frames take about 0.67 s. The first sound is heard once in each, not
    // once for each of its four frames, and the other is not among the effects.
    EXPECT_THAT(sounds.effects, ElementsAre("gui/sounds/a.wav", "gui/sounds/a.wav"));
}

TEST_F(Playback, AKeyFrameOneFrameLongStartsItsSoundInEveryShow) {
    const support::SoundRecorder sounds;
    package.write("gui/sounds/a.wav", "");
    FlashItem* doc = open({}, timeline(1, {layer({key(0, 1, {}, {.sound = sound("a.wav")})})}));
    doc->play();
    step(4);
    // With a single frame each step is a new show, so four steps start the sound four times.
    EXPECT_EQ(sounds.timesPlayed("gui/sounds/a.wav"), 4);
}

TEST_F(Playback, AOneFrameTimelineTellsEveryListenerInItsNextUpdate) {
    FlashItem* doc = open({}, still({box({0, 0, 10, 10})}));
    doc->play();
    step(3);
    for (const char* events : {"e", "ee"}) {
        // The listener joins a timeline that is already running. It hears one end and is let go,
        // so it has to be set again for the second round.
        doc->setPlayListener(heard);
        step(1);
        EXPECT_EQ(heard->events, events);
        // Still a single entry in the second round, because the recorder drops a repeated frame.
        EXPECT_THAT(heard->frames, ElementsAre(0));
        EXPECT_EQ(heard->referenceCount(), 1) << "let go";
    }

    // Played again, it reaches its end in the next update; given more frames, it plays them.
    doc->playWithCount(1);
    EXPECT_FALSE(doc->isInEndFrame());
    step(1);
    EXPECT_TRUE(doc->isInEndFrame());
    doc->setTotalFrames(48);
    doc->play();
    stepSeconds(0.5);
    EXPECT_EQ(doc->getCurrentFrame(), 11);
}

TEST_F(Playback, AFrameShownAgainUndoesWhatCodeShowedOrHidMeanwhile) {
    // "always" spans all 24 frames, while "early" belongs to a key frame that is over at 12. It is
    // therefore expected to be shown at frame 3 and hidden at frame 15.
    FlashItem* doc = open({square(), clip(still({box({0, 0, 10, 10})}))},
                          timeline(24, {layer({key(0, 24, {instance(0, {"always"}), instance(1, {"one"})})}),
                                        layer({key(0, 12, {instance(0, {"early"})}), key(12, 12)})}));
    doc->getScheduler()->setTimeScale(0);  // every update shows the same frames again
    SymbolItem* one = doc->findSymbol("one");
    const std::tuple<MySpriteBatchNode*, int, engine::Node*, bool> cases[] = {
        {doc, 3, doc->findSymbol("always"), true},
        {doc, 15, doc->findSymbol("early"), false},
        {one, 0, one->getChildren().front(), true},
    };
    for (const auto& [timeline, frame, element, shown] : cases) {
        timeline->gotoAndPlay(frame);
        step(3);
        // The qualified call reads the flag of the node itself and passes by any override of
        // isVisible.
        ASSERT_EQ(element->Node::isVisible(), shown) << "frame " << frame;
        // Turns the flag against the frame; the next step shows the same frame and has to set it
        // right.
        element->setVisible(!shown);
        step(1);
        EXPECT_EQ(element->Node::isVisible(), shown) << "frame " << frame;
    }
}

TEST_F(Playback, AHiddenOrStoppedTimelineWaitsUntilItIsShownOrPlayed) {
    FlashItem* doc =
        open({square(48), clip(still({instance(0, {"inner"})}))}, still({instance(1, {"holder"})}));
    SymbolItem* holder = doc->findSymbol("holder");
    SymbolItem* inner = doc->findSymbol("inner");
    // A quarter of a second is 6 of the 48 frames, too few to come round to the same frame, so an
    // equal number means standing still.
    const auto advances = [&] {
        const int before = inner->getCurrentFrame();
        stepSeconds(0.25);
        return inner->getCurrentFrame() != before;
    };
    // Pairs a way to hold the inner clip with the way to release it. It can be held by itself, by
    // its holder or by the whole document, and the fourth pair combines two holds, which both have
    // to be lifted.
    const std::pair<std::function<void()>, std::function<void()>> holds[] = {
        {[&] { inner->stop(); }, [&] { inner->play(); }},
        {[&] { inner->setShow(false); }, [&] { inner->setShow(true); }},
        {[&] { holder->setShow(false); }, [&] { holder->setShow(true); }},
        {[&] { holder->setShow(false), inner->stop(); }, [&] { holder->setShow(true), inner->play(); }},
        {[&] { doc->setVisible(false); }, [&] { doc->setVisible(true); }},
    };
    for (std::size_t hold = 0; hold < std::size(holds); ++hold) {
        // Makes sure that the clip is running before each hold, so that a release that failed in
        // the round before is noticed.
        ASSERT_TRUE(advances()) << "hold " << hold;
        holds[hold].first();
        EXPECT_FALSE(advances()) << "hold " << hold;
        EXPECT_FALSE(advances()) << "hold " << hold;
        holds[hold].second();
        EXPECT_TRUE(advances()) << "hold " << hold;
    }

    // Shown again while still stopped, it waits for play.
    holder->setShow(false);
    inner->stop();
    EXPECT_FALSE(advances());
    holder->setShow(true);
    EXPECT_FALSE(advances());
    inner->play();
    EXPECT_TRUE(advances());

    // A document is still until it is played.
    FlashItem* still = open({}, timeline(48, {layer({key(0, 48)})}));
    stepSeconds(0.5);
    EXPECT_EQ(still->getCurrentFrame(), 0);
    still->play();
    stepSeconds(0.5);
    EXPECT_EQ(still->getCurrentFrame(), 11);  // a frame is shown before the time moves on
}

TEST_F(Playback, ShowsNumbersWithDigitSymbols) {
    FlashItem* doc =
        open({square(10)}, still({instance(0, {"d0"}), instance(0, {"d1"}), instance(0, {"d2"})}));
    // Two digits are used. The first symbol takes the units, 35 giving frame 5, the second the
    // tens, frame 3, and the third is not needed and is hidden.
    EXPECT_EQ(FlashMethod::showNumber(doc, "d", 3, 35), 2);
    EXPECT_EQ(doc->findSymbol("d0")->getCurrentFrame(), 5);
    EXPECT_EQ(doc->findSymbol("d1")->getCurrentFrame(), 3);
    EXPECT_FALSE(doc->findSymbol("d2")->isVisible());
    // A negative number gives the single digit 0.
    EXPECT_THAT(FlashMethod::getNumberVector(-7), ElementsAre(0));
}

struct Tweens : FlashTest {
    /// A symbol at (100, 100) in a key frame of one second, seen through a copy of its library symbol.
    void openTween(const Tracks& tracks) {
        // The tween lies on a key frame inside a library clip, so the moved symbol belongs to the
        // copy that the document places as "outer".
        const Bytes moving = key(0, 24, {instance(0, {"s", {100, 100}})}, {.tween = tween(tracks)});
        FlashItem* doc =
            open({square(), clip(timeline(24, {layer({moving})}))}, still({instance(1, {"outer"})}));
        outer = doc->findSymbol("outer");
        inner = doc->findSymbol("s");
    }

    // Sets the frame of the clip, not of the symbol: the tween is applied by the timeline that
    // contains the symbol.
    SymbolItem& at(int frame) {
        outer->setFrame(frame);
        return *inner;
    }

    // A rotation key of one second that turns by 0 degrees, for tweens whose other tracks are what
    // matters.
    const List noTurn{f32(1, 0)};
    SymbolItem *outer = nullptr, *inner = nullptr;
};

TEST_F(Tweens, ScrubbingInAnyOrderGivesTheSameValues) {
    // Offsets count from the start at (100, 100), with y down. Frame 9 lies halfway between (110,
    // 80) and (90, 100). From frame 12 a Bezier curve runs to (170, 100); at 18, its middle, x is
    // 100 + (-10 - 30 + 210 + 70) / 8 = 130 and y is 100 + 480 / 8 = 160. The rotation starts at
    // 90 and reaches 360 at frame 12, so frame 3 has 90 + 270 / 4 = 157.5.
    openTween({.move = {f32(0.25) + i8(1) + f32(10, 20), f32(0.25) + i8(1) + f32(-10, 0),
                        f32(0.5) + i8(0) + f32(-10, -80, 70, -80, 70, 0)},
               .rotation = {f32(0, 90), f32(0.5, 360)}});
    // The frames are out of order on purpose: a value that depended on the frame shown before
    // would differ.
    const std::tuple<int, Point, float> cases[] = {{18, {130, 160}, 360},  {3, {105, 90}, 157.5F},
                                                   {9, {100, 90}, 292.5F}, {0, {100, 100}, 90},
                                                   {12, {90, 100}, 360},   {6, {110, 80}, 225}};
    for (const auto& [frame, position, rotation] : cases) {
        EXPECT_TRUE(isAt(at(frame).getPosition(), position)) << frame;
        EXPECT_NEAR(at(frame).getRotation(), rotation, 0.01) << frame;
    }
}

TEST_F(Tweens, AFrameShownAgainPutsBackWhatCodeChangedMeanwhile) {
    openTween({.move = {f32(1) + i8(1) + f32(20, 0)},
               .rotation = {f32(1, 90)},
               .skew = {f32(1) + i8(1) + f32(10) + i8(1) + f32(20)},
               .scale = {f32(1) + i8(1) + f32(2) + i8(1) + f32(3)},
               .color = i8(4) + counted({f32(1) + i8(20)})});
    const auto state = [](const SymbolItem& symbol) {
        // The tuple holds copies, so later changes to the symbol do not reach the stored state.
        return std::tuple(symbol.getPosition(), symbol.getRotation(), symbol.getSkewX(), symbol.getSkewY(),
                          symbol.getScaleX(), symbol.getScaleY(), symbol.getColorTransform());
    };
    const auto shown = state(at(12));
    const auto changes = std::to_array<std::function<void(SymbolItem&)>>({
        [](SymbolItem& symbol) { symbol.setPosition(0, 0); },
        [](SymbolItem& symbol) { symbol.setRotation(0); },
        [](SymbolItem& symbol) { symbol.setSkewX(0); },
        [](SymbolItem& symbol) { symbol.setScaleY(1); },
        [](SymbolItem& symbol) { symbol.setOpacity(engine::kOpaque); },
        [](SymbolItem&) {},
    });
    for (std::size_t change = 0; change < changes.size(); ++change) {
        changes[change](*inner);
        // Compares exactly, without a tolerance, because the same frame has to give the same
        // values.
        EXPECT_TRUE(state(at(12)) == shown) << "change " << change;
    }
}

TEST_F(Tweens, ASymbolGivenATweenLaterFollowsItFromTheNextShow) {
    const Tracks right{.move = {f32(1) + i8(1) + f32(20, 0)}, .rotation = noTurn};
    const Bytes frames =
        timeline(24, {layer({key(0, 24, {instance(0, {"s", {100, 100}})}, {.tween = tween(right)})}),
                      layer({key(0, 24, {instance(0, {"t", {100, 100}})})})});
    FlashItem* doc = open({square(), clip(frames)}, still({instance(1, {"outer"})}));
    outer = doc->findSymbol("outer");
    inner = doc->findSymbol("s");
    SymbolItem* later = doc->findSymbol("t");
    // Shown twice before the change, so that the frame counts as one already shown when the symbol
    // gets its tween.
    at(12);
    at(12);
    later->replaceAnimation(*inner);
    at(12);
    // Half of the 20 units to the right have passed at frame 12.
    EXPECT_TRUE(isAt(later->getPosition(), {110, 100}));
}

TEST_F(Tweens, SkewAndScaleKeysMayLeaveAnAxisOut) {
    // A zero byte stands for an axis without a value. The x skew goes from 0 to 20 and is at 10
    // halfway; the y skew keeps the 10 of the first key, with its sign turned. The x scale stays
    // at 2, and the y scale is halfway from 1 to 3.
    openTween({.skew = {f32(0) + i8(0) + i8(1) + f32(10), f32(1) + i8(1) + f32(20) + i8(0)},
               .scale = {f32(0) + i8(1) + f32(2) + i8(0), f32(1) + i8(0) + i8(1) + f32(3)}});
    EXPECT_TRUE(isAt({at(12).getSkewX(), at(12).getSkewY()}, {10, -10}));
    EXPECT_TRUE(isAt({at(12).getScaleX(), at(12).getScaleY()}, {2, 2}));
}

TEST_F(Tweens, ColourKeysBecomeTransformsWithTruncatedPercentages) {
    // Brightness 40 leaves 60 % and adds 255 * 0.4 = 102. A tint of one half towards red adds 127,
    // cut from 127.5, and leaves 49 % rather than 50. In mode 3 the 200 % and the offset of -300
    // are limited to 100 and -255. Mode 4 sets the alpha alone.
    const std::pair<Bytes, FColor> cases[] = {
        {i8(1) + counted({f32(0.5) + i8(40)}), {{}, {60, 102}, {60, 102}, {60, 102}}},
        {i8(2) + counted({f32(0.5) + i32(50) + rgba({255, 0, 0, 0})}), {{}, {49, 127}, {49, 0}, {49, 0}}},
        {i8(3) + counted({f32(0.5) + joined(List(4, i8(200) + i16(-300)))}),
         {{100, -255}, {100, -255}, {100, -255}, {100, -255}}},
        {i8(4) + counted({f32(0.5) + i8(20)}), {.alpha = {20, 0}}},
    };
    for (const auto& [track, expected] : cases) {
        openTween({.rotation = noTurn, .color = track});
        // The tracks last half a second, so frame 20 lies past their end at 12 and shows the final
        // value.
        EXPECT_TRUE(at(20).getColorTransform() == expected) << "mode " << int{track[0]};
        EXPECT_TRUE(at(0).getColorTransform() == FColor());
    }
}

TEST_F(Tweens, ALoneTrackOfNoLengthIsReportedAndArrivesAtOnce) {
    expectError("有問題");
    openTween({.move = {f32(0) + i8(1) + f32(1, 1), f32(0) + i8(1) + f32(10, 20)}});
    // Both keys have no length, so frame 0 already has the offset of the last one, (10, 20), and
    // not that of the first.
    EXPECT_TRUE(isAt(at(0).getPosition(), {110, 80}));
}

}  // namespace
}  // namespace flash
