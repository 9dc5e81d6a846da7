#pragma once

#include <deque>
#include <optional>

#include "Engine/Scene/Layer.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// After every change of the content offset.
    virtual void scrollViewDidScroll(ScrollView*) {}
};

/// A window onto a larger container, which a finger drags along one axis and which glides on when let go.
///
/// The view's own content size is the window's, and its position the window's lower left corner. Children
/// that are added go into the container. The content offset is the container's position, so it is 0 or less
/// while the container fills the window. The glide is one of the view's timers, and `unscheduleAll` ends it.
/// The view does not swallow touches.
class ScrollView : public Layer {
public:
    ScrollView(Size viewSize, ScrollDirection direction);

    Size getViewSize() const { return getContentSize(); }
    ScrollDirection getDirection() const { return direction_; }
    Node* getContainer() const { return container_; }
    void setScrollDelegate(ScrollViewDelegate* delegate) { scrollDelegate_ = delegate; }

    Point getContentOffset() const { return container_->getPosition(); }
    /// Neither of these limits the offset. Both end a glide or an animated move that is under way.
    void setContentOffset(Point offset);
    void animateContentOffset(Point offset, float seconds);
    /// The offset that shows the container's right and top edges; positive when it is smaller than the view.
    Point minContentOffset() const;

    /// Whether a finger is down on the view, and whether it has gone far enough to scroll.
    bool isDragging() const { return finger_.has_value(); }
    bool isTouchMoved() const { return touchMoved_; }
    /// Forgets the finger without a glide.
    void forgetTouch();
    bool containsWorldPoint(Point world) const;

    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void visit(Renderer& renderer) override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The nearest offset at which the view may rest. A container smaller than the view rests top left.
    virtual Point restingOffset(Point offset) const;

private:
    struct Sample {
        double time;
        float travel;  // of the finger along the axis, since it went down
    };

    Point axis() const;
    void moveContainer(Point offset);
    void stopMoving();
    float releaseSpeed() const;
    void letGo(float speed);
    void glide(float dt);

    ScrollDirection direction_;
    Ref<Node> container_;
    ScrollViewDelegate* scrollDelegate_ = nullptr;
    std::optional<int> finger_;
    bool touchMoved_ = false;
    std::deque<Sample> samples_;  // the last moments of the drag
    float speed_ = 0;             // of the glide, along the axis
};

}  // namespace engine
