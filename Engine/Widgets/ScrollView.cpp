/*
 * Moves a container under a clipped window by finger, by glide or by animation. A touch records
 * samples of the finger's travel, letting go turns them into a speed, and the glide timer spends
 * that speed until an animation brings the content back to rest if it lies beyond an end. Each of
 * these moves goes through moveContainer, which tells the scroll delegate. A glide and an animated
 * move do not run together: letGo starts no glide while the container runs an action, and
 * animateContentOffset stops the timer first.
 */
#include "Engine/Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Base/Clock.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

constexpr auto kGlideTimer = "glide";
constexpr float kDragThreshold = 10;      // a finger that goes less far is tapping
constexpr float kOverdragShare = 0.4f;    // of the finger's movement that counts beyond an end
constexpr double kSpeedWindow = 0.1;      // seconds of the drag that set the speed of the glide
constexpr float kTopSpeed = 5000;         // units a second
constexpr float kRestingSpeed = 20;       // a slower glide is over
constexpr float kFriction = 3;            // the speed's rate of decay, per second
constexpr float kFrictionBeyondEnd = 40;  // the same, once the glide has passed an end
constexpr float kSpringBackSeconds = 0.15f;

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : direction_(direction), container_(Ref<Node>::adopt(new Node)) {
    setAnchorPoint({});
    setContentSize(viewSize);
    container_->setContentSize(viewSize);
    // So that the content fades and dims along with the screen around it.
    for (Node* node : {static_cast<Node*>(this), container_.get()}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    // Qualified, because this class's own addChild would put the container into itself.
    Layer::addChild(container_, 0, kNoTag);
    setSwallowsTouches(false);
    Layer::setTouchEnabled(true);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    container_->addChild(child, zOrder, tag);
}

void ScrollView::visit(Renderer& renderer) {
    if (!isVisible()) return;
    // The scissor is taken from the draw transform, which therefore has to be brought up to date
    // first.
    updateDrawTransform();
    renderer.pushScissor(drawTransform().apply(Rect({}, getViewSize())));
    drawWithChildren(renderer);
    renderer.popScissor();
}

Point ScrollView::axis() const {
    return direction_ == ScrollDirection::Horizontal ? Point(1, 0) : Point(0, 1);
}

// For a view 100 high and content 300 high this gives -200: the content is lowered by 200 to show
// its top.
Point ScrollView::minContentOffset() const {
    const Size content = container_->getContentSize();
    return {getViewSize().width - content.width, getViewSize().height - content.height};
}

Point ScrollView::restingOffset(Point offset) const {
    const Point least = minContentOffset();
    // The order of min and max decides where small content rests. Here 0 wins, which is the left
    // edge; below, the least offset wins, which is the top. A view 100 high with content 60 high
    // rests at 40.
    if (direction_ == ScrollDirection::Horizontal)
        return {std::min(std::max(offset.x, least.x), 0.0f), offset.y};
    return {offset.x, std::max(std::min(offset.y, 0.0f), least.y)};
}

void ScrollView::setContentOffset(Point offset) {
    stopMoving();
    moveContainer(offset);
}

void ScrollView::animateContentOffset(Point offset, float seconds) {
    stopMoving();
    container_->runAction(act::tween(seconds, [this, from = getContentOffset(), offset](float progress) {
        // The last step takes the target itself, as a rounded lerp could leave the content a hair
        // away from rest. It calls moveContainer because setContentOffset would stop this very
        // action.
        moveContainer(progress < 1 ? lerp(from, offset, progress) : offset);
    }));
}

void ScrollView::moveContainer(Point offset) {
    container_->setPosition(offset);
    if (scrollDelegate_) scrollDelegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMoving() {
    unschedule(kGlideTimer);
    container_->stopAllActions();
}

bool ScrollView::containsWorldPoint(Point world) const {
    return Rect({}, getViewSize()).contains(toLocal(world));
}

void ScrollView::forgetTouch() {
    finger_.reset();
    touchMoved_ = false;
}

void ScrollView::onExit() {
    forgetTouch();
    Layer::onExit();
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    // Content held beyond an end would otherwise stay there; a release at speed 0 lets it spring
    // back.
    if (!enabled && isDragging()) letGo(0);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // Passes when no finger is down or when it is the same one, so a second finger is refused.
    if (finger_.value_or(touch.id) != touch.id) return false;
    if (!isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    finger_ = touch.id;
    touchMoved_ = false;
    samples_ = {{Clock::shared().seconds(), 0}};
    // An animated move goes on until the finger really drags, so that a tap leaves no page half turned.
    unschedule(kGlideTimer);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Measured along the axis alone, so a sideways finger does not scroll. Once passed, the
    // threshold no longer applies to this touch, and the first step makes up the whole distance
    // since it began.
    if (!touchMoved_ && std::abs((touch.location - touch.startLocation).dot(axis())) < kDragThreshold) return;
    touchMoved_ = true;

    const float travel = (toLocal(touch.location) - toLocal(touch.startLocation)).dot(axis());
    const float step = travel - samples_.back().travel;
    const double now = Clock::shared().seconds();
    samples_.push_back({now, travel});
    // Two samples stay whatever their age, so that there is a distance to divide.
    while (samples_.size() > 2 && samples_.front().time < now - kSpeedWindow)
        samples_.pop_front();

    // Undo the resistance beyond an end, move, and apply it again: the content then follows the finger back.
    const Point rest = restingOffset(getContentOffset());
    const Point unresisted = rest + (getContentOffset() - rest) / kOverdragShare + axis() * step;
    // With the end at 0 and the content 20 beyond it, the finger has really gone 50; 10 more makes
    // 60, shown as 24. Moving back by 60 then returns the content exactly to the end.
    setContentOffset(lerp(restingOffset(unresisted), unresisted, kOverdragShare));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (finger_ == touch.id) letGo(releaseSpeed());
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (finger_ == touch.id) letGo(0);
}

// Averages over the remaining samples up to now: 40 units in 0.08 seconds give 500. A finger that
// has rested longer than the window before lifting gives 0, and so does a tap, whose one sample
// has no travel.
float ScrollView::releaseSpeed() const {
    const double now = Clock::shared().seconds();
    const double span = now - samples_.front().time;
    if (span <= 0 || now - samples_.back().time > kSpeedWindow) return 0;
    const auto speed = static_cast<float>((samples_.back().travel - samples_.front().travel) / span);
    return std::clamp(speed, -kTopSpeed, kTopSpeed);
}

void ScrollView::letGo(float speed) {
    forgetTouch();
    speed_ = speed;
    // Speed 0 is scheduled too, since the first glide step then starts the spring back. An
    // animated move that a tap left running is not disturbed.
    if (container_->runningActionCount() == 0) schedule(kGlideTimer, 0, [this](float dt) { glide(dt); });
}

void ScrollView::glide(float dt) {
    const Point offset = getContentOffset();
    const Point rest = restingOffset(offset);
    if (std::abs(speed_) < kRestingSpeed) {
        unschedule(kGlideTimer);
        if (rest != offset) animateContentOffset(rest, kSpringBackSeconds);
        return;
    }
    const float friction = rest == offset ? kFriction : kFrictionBeyondEnd;
    // Exact decay over the step, with lost / friction as the distance covered meanwhile, so the
    // path hardly depends on the frame rate. From 300 at friction 3 the glide covers about 93
    // units before it falls to the resting speed.
    const float lost = speed_ * (1 - std::exp(-friction * dt));
    speed_ -= lost;
    moveContainer(offset + axis() * (lost / friction));
}

}  // namespace engine
