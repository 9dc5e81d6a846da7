// How a timeline turns time into frames.
#include <algorithm>
#include <typeinfo>

#include "Engine/Base/Log.h"
#include "flash/FlashItem.h"
#include "flash/FlashMethod.h"
#include "flash/Format/Document.h"
#include "flash/MySpriteBatchNode.h"
#include "flash/SymbolItem.h"
#include "flash/Symbols/ParticleSymbol.h"
#include "flash/Timeline/Layer.h"

namespace flash {

namespace {

/// In frames. The time of frame n must give frame n again, whichever way the floats round.
constexpr float kRoundingAllowance = 1e-3F;

bool playsByItself(const MySpriteBatchNode& timeline) {
    return timeline.getName().starts_with(MySpriteBatchNode::kAutoPlayPrefix);
}

/// The greatest `duration` of the timeline and, with `deep`, of those below it.
template <class Duration>
float longest(const engine::Node& node, bool deep, Duration duration) {
    const auto* timeline = dynamic_cast<const MySpriteBatchNode*>(&node);
    float seconds = timeline ? duration(*timeline) : 0;
    if (!deep) return seconds;
    for (const engine::Node* child : node.getChildren())
        seconds = std::max(seconds, longest(*child, true, duration));
    return seconds;
}

}  // namespace

// Leaves time, frame and range alone, so play() goes on from where the timeline stood, within a
// range that an earlier playWithCount set. The rise of starts_ tells endPass that a listener has
// started the timeline anew.
void MySpriteBatchNode::run(PlayMode mode, int loops) {
    wakeUpdate();
    playback_.mode = mode;
    playback_.loopsLeft = loops;
    ++starts_;
    if (isRunning()) resumeTimersAndActions();
}

void MySpriteBatchNode::play() {
    run(PlayMode::Forwards, kEndless);
}

void MySpriteBatchNode::stop() {
    playback_.mode = PlayMode::Stopped;
    pauseTimersAndActions();
}

void MySpriteBatchNode::playWithCount(int loops, PlayListener* listener) {
    playWithCount(loops, kNoFrame, kNoFrame, listener);
}

void MySpriteBatchNode::playWithCount(int loops, int start, int end, PlayListener* listener) {
    if (listener) setPlayListener(listener);
    play();
    // Replaces what play() set, endless loops included, so it has to follow that call; setFrame
    // comes last because it writes the time and frame of the new state.
    playback_ = {.mode = PlayMode::Forwards, .loopsLeft = loops, .rangeStart = start, .rangeEnd = end};
    const auto exists = [this](int frame) { return frame >= 0 && frame < totalFrames_; };
    setFrame(exists(start) && exists(end) ? start : 0);
}

void MySpriteBatchNode::reversPlayWithCount(int loops, PlayListener* listener) {
    if (listener) setPlayListener(listener);
    // run() does not touch the range, so one left by playWithCount is cleared here.
    playback_ = {};
    run(PlayMode::Backwards, loops);
    setFrame(totalFrames_ - 1);
}

void MySpriteBatchNode::setFrame(int frame) {
    wakeUpdate();
    if (layers_.empty()) return;
    // Out of range means the first frame, not the nearest one; nextFrame relies on this to wrap,
    // as 9 + 1 in a timeline of 10 frames gives 0.
    if (frame < 0 || frame >= totalFrames_) frame = 0;
    playback_.time = Document::getFrameTime(frame);
    showFrame(frame);
}

void MySpriteBatchNode::showFrame(int frame) {
    playback_.frame = frame;
    // The layers were already told this frame in full and nothing barred a rest, so only the
    // tweens collected by restWithTween still need a step.
    if (frame == restingFrame_) {
        if (restingTweens_) {
            for (SymbolItem* symbol : *restingTweens_)
                symbol->updateInstanceAction(frame);
        }
        return;
    }
    restBlocked_ = false;
    if (restingTweens_) restingTweens_->clear();
    // The member, not the argument: a frame script may have moved on by the time a later layer is asked.
    for (const auto& layer : layers_)
        layer->setFrame(playback_.frame);
    // If a script in frame 5 jumps to 9, playback_.frame is 9 here while the argument is 5, so no
    // frame rests and the next call asks the layers again.
    restingFrame_ = !restBlocked_ && playback_.frame == frame ? frame : kNoFrame;
}

void MySpriteBatchNode::restWithTween(SymbolItem* symbol) {
    if (!restingTweens_) restingTweens_ = std::make_unique<std::vector<SymbolItem*>>();
    restingTweens_->push_back(symbol);
}

void MySpriteBatchNode::gotoAndStop(int frame) {
    // Shown first, so that a frame script which starts play is overruled by the stop.
    setFrame(frame);
    stop();
}

void MySpriteBatchNode::gotoAndPlay(int frame) {
    setFrame(frame);
    play();
}

void MySpriteBatchNode::preFrame() {
    setFrame(playback_.frame > 0 ? playback_.frame - 1 : totalFrames_ - 1);
}

void MySpriteBatchNode::nextFrame() {
    setFrame(playback_.frame + 1);
}

void MySpriteBatchNode::stopAll(bool all) {
    for (MySpriteBatchNode* timeline : nodesOf<MySpriteBatchNode>(*this)) {
        if (all || !playsByItself(*timeline)) timeline->stop();
    }
}

void MySpriteBatchNode::playAll() {
    for (MySpriteBatchNode* timeline : nodesOf<MySpriteBatchNode>(*this)) {
        if (timeline->totalFrames_ > 1) timeline->play();
    }
}

void MySpriteBatchNode::autoPlay() {
    for (MySpriteBatchNode* timeline : nodesOf<MySpriteBatchNode>(*this)) {
        if (playsByItself(*timeline)) timeline->playAll();
    }
    autoPlayed_ = true;
}

float MySpriteBatchNode::getDuration(bool deep) const {
    if (!deep) return Document::getFrameTime(totalFrames_);
    return longest(*this, true, [](const MySpriteBatchNode& timeline) { return timeline.getDuration(); });
}

float MySpriteBatchNode::getDurationWithParticle(bool deep) const {
    return longest(*this, deep, [](const MySpriteBatchNode& timeline) {
        float seconds = timeline.getDuration();
        for (const ParticleSymbol* particles : childrenOf<ParticleSymbol>(timeline))
            seconds = std::max(seconds, particles->getTimeFromParent());
        return seconds;
    });
}

int MySpriteBatchNode::converTimeToFrame(float time) const {
    // At 24 frames a second, 0.5 s may come out as 11.9999; the allowance lifts it to 12 before
    // the cast cuts the fraction. A time at or past the end gives the last frame.
    const float frame = time * static_cast<float>(Document::wholeFrameRate()) + kRoundingAllowance;
    return frame < static_cast<float>(totalFrames_) ? static_cast<int>(frame) : totalFrames_ - 1;
}

int MySpriteBatchNode::getJumpKeyFrame(int from, int to) const {
    int first = to;
    for (const auto& layer : layers_) {
        for (const auto& keyFrame : layer->getKeyFrames()) {
            // Only starts strictly between the two count, over all layers: with key frames at 5
            // and 8, going from 3 to 9 gives 5, while from 5 to 8 gives kNoFrame.
            if (keyFrame->getStart() > from) first = std::min(first, keyFrame->getStart());
        }
    }
    return first < to ? first : kNoFrame;
}

void MySpriteBatchNode::initTimeline(const MySpriteBatchNode& other) {
    wakeUpdate();
    // Takes position and length only; mode, loops, range and listeners stay as they are in this
    // timeline.
    playback_.time = other.playback_.time;
    playback_.frame = other.playback_.frame;
    totalFrames_ = other.totalFrames_;
}

void MySpriteBatchNode::setPlayListener(PlayListener* listener) {
    if (!listener) return;
    wakeUpdate();
    ENGINE_ASSERT(dynamic_cast<engine::Object*>(listener), "need ccobject base to set listener !!!");
    listeners_.add(listener);
}

void MySpriteBatchNode::playerListenRelease(PlayListener* listener) {
    if (!listeners_.remove(listener)) engine::logWarning("有問題");
}

bool MySpriteBatchNode::mayRestUpdate() const {
    // Only the kinds whose update this one is, or whose own part of it says when it would do nothing.
    const std::type_info& kind = typeid(*this);
    // The type must match exactly: a further class derived from one of these is refused, since its
    // own update may do more.
    if (kind != typeid(MySpriteBatchNode) && kind != typeid(SymbolItem) && kind != typeid(FlashItem))
        return false;
    return updatesNothingMore();
}

void MySpriteBatchNode::update(float dt) {
    // An update that returns at once rests until what made it return changes: a stopped timeline until it is
    // played, a hidden one until it or one of its ancestors is shown, hidden or moved.
    if (playback_.mode == PlayMode::Stopped) {
        if (mayRestUpdate()) restUpdate();
        return;
    }
    if (updating_) return;
    if (!FlashMethod::isTrueVisible(this)) {
        if (mayRestUpdate()) restUpdateWhileHidden();
        return;
    }

    // A listener may drop the last other reference to this timeline, and members are still used
    // after the calls.
    const engine::Ref<MySpriteBatchNode> keep(this);
    const bool wasRunning = isRunning();
    updating_ = true;
    bool still = false;
    if (totalFrames_ > 1) {
        advance(dt);
    } else {
        playback_.atEnd = true;
        setFrame(0);
        // With one frame, each update is a whole pass, so listeners hear playing and end once and
        // are let go.
        listeners_.tell(this, {&PlayListener::playing, &PlayListener::end}, true);
        still = showsItsOnlyFrameStill();
    }
    updating_ = false;
    if (wasRunning && !isRunning()) listeners_.clear();
    // The next update would set what is set already and tell no one, until something changes the timeline.
    if (still && mayRestUpdate()) restUpdate();
}

bool MySpriteBatchNode::showsItsOnlyFrameStill() const {
    return totalFrames_ <= 1 && playback_.atEnd && playback_.frame == 0 &&
           engine::sameBits(playback_.time, Document::getFrameTime(0)) && restingFrame_ == 0 &&
           (!restingTweens_ || restingTweens_->empty()) && listeners_.empty();
}

/// Shows the frame that the last update reached, and only then moves the time on.
void MySpriteBatchNode::advance(float dt) {
    showFrameOfTime();

    const auto range = [this] {
        if (playback_.rangeStart == kNoFrame) return std::pair(0.0F, getDuration());
        // The whole run ends after the last frame has had its time, getFrameTime(10) for 10
        // frames, whereas a range from 2 to 6 ends as soon as frame 6 is reached.
        return std::pair(Document::getFrameTime(playback_.rangeStart),
                         Document::getFrameTime(playback_.rangeEnd));
    };
    const auto [startTime, endTime] = range();
    const float allowance = kRoundingAllowance * Document::getFrameTime(1);
    if (playback_.mode == PlayMode::Forwards && playback_.time + allowance >= endTime) {
        endPass(startTime, endTime);
    } else if (playback_.mode == PlayMode::Backwards && playback_.time - allowance <= startTime) {
        endPass(endTime, startTime);
    } else {
        playback_.atEnd = false;
        listeners_.tell(this, {&PlayListener::playing}, false);
    }

    // The range is asked for again, since a listener may have set another.
    if (playback_.mode == PlayMode::Forwards) playback_.time = std::min(playback_.time + dt, range().second);
    // A timeline that endPass or a listener has stopped matches neither line and keeps its time.
    // The clamp holds a long dt at the edge of the range, so the end is handled by a later update,
    // after its frame has been shown.
    if (playback_.mode == PlayMode::Backwards) playback_.time = std::max(playback_.time - dt, range().first);
}

void MySpriteBatchNode::showFrameOfTime() {
    int frame = converTimeToFrame(playback_.time);
    const int from = isPlay() ? playback_.frame : frame;
    const int to = isPlay() ? frame : playback_.frame;
    // However long the last frame took, no key frame is skipped.
    if (const int keyFrame = to - from > 1 ? getJumpKeyFrame(from, to) : kNoFrame; keyFrame != kNoFrame) {
        frame = keyFrame;
        // Time goes back with the frame, so the next update continues from the key frame: due to
        // go from 3 to 9 with a key frame at 5, it shows 5 and moves on from there.
        playback_.time = Document::getFrameTime(frame);
    }
    showFrame(frame);
}

void MySpriteBatchNode::endPass(float from, float to) {
    // A count of 3 goes through 2 and 1 to 0 and ends on the third pass. A count of 0 ends on the
    // first, and a negative one does not run out.
    if (playback_.loopsLeft > 0) --playback_.loopsLeft;
    playback_.atEnd = true;
    if (playback_.loopsLeft != 0) {
        playback_.time = from;
        listeners_.tell(this, {&PlayListener::playing, &PlayListener::end}, false);
        return;
    }

    playback_.time = to;
    const unsigned startsBefore = starts_;
    listeners_.tell(this, {&PlayListener::playing, &PlayListener::end, &PlayListener::finalEnd}, true);
    // A listener that started the timeline again in finalEnd has raised starts_, and a stop here
    // would undo that.
    if (starts_ == startsBefore) stop();
}

}  // namespace flash
