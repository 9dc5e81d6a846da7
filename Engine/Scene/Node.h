#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"
#include "Engine/Base/Scheduler.h"

namespace engine {

class Action;
class ActionRunner;
class Renderer;

/// An element of the scene graph: a place, a colour, children, and the timers and actions that change them.
///
/// y points up and rotation runs clockwise, in degrees. A parent holds its children; one that is removed
/// lives on until the frame ends. Timers and actions wait while the node is off the scene, and end with
/// `cleanup`. Overloads meet in one virtual form, so a subclass overrides only that one.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// The second half of construction, which the factories call; false gives the node up.
    virtual bool init() { return true; }

    // Placement.
    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    /// Shears, in degrees: x moves by y tan(skewX) and y by x tan(skewY), before scale and rotation.
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);

    /// The point that the node turns and scales about, as a share of its content size.
    Point getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorOffset() const;
    virtual void setAnchorPoint(Point anchor);
    /// Whether the position places the lower left corner, as for layers, instead of the anchor.
    bool isPlacedByCorner() const { return placedByCorner_; }
    void setPlacedByCorner(bool byCorner);

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    /// The box around the content, in the parent's space.
    Rect boundingBox() const;

    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible. The answer is kept until some node anywhere is
    /// shown, hidden or moved to another parent, so asking again in between costs no climb to the root.
    bool isVisibleInTree() const;

    // Spaces. For a node without a parent, the parent's space is the world.
    virtual Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverted().apply(world); }

    // Colour. The displayed values include those of ancestors that cascade.
    virtual Color getColor() const { return color_; }
    virtual Color getDisplayedColor() const { return displayedColor_; }
    virtual void setColor(Color color);
    virtual void updateDisplayedColor(Color parentColor);
    virtual bool isCascadeColorEnabled() const { return cascadesColor_; }
    virtual void setCascadeColorEnabled(bool cascades);

    virtual std::uint8_t getOpacity() const { return opacity_; }
    virtual std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    virtual void setCascadeOpacityEnabled(bool cascades);

    // The tree.
    Node* getParent() const { return parent_; }
    virtual void setParent(Node* parent);
    /// In drawing order after `sortAllChildren`. Copy it before a loop that adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// Hands over the children of a node that will never run again, detached from it, so that a large tree
    /// can be let go a part at a time.
    std::vector<Ref<Node>> takeChildren();
    Node* getChildByTag(int tag) const;

    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeFromParent(bool cleanup = true);

    /// Children are drawn by rising z order, those below 0 before their parent; equals in order of arrival.
    int getZOrder() const { return zOrder_; }
    /// The node arrives anew, so it comes after its equals.
    void setZOrder(int zOrder);
    virtual void sortAllChildren();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Object* getUserObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    // Life on the scene. Overrides call the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    /// After `onEnter`, once the scene's fade is over.
    virtual void onEnterFinished();
    virtual void onExit();
    /// Ends the timers and actions of the node and its descendants.
    virtual void cleanup();

    // Drawing.
    /// Draws the node and its descendants, if it is visible.
    virtual void visit(Renderer& renderer);
    /// Draws the node's own content, through `drawTransform`.
    virtual void draw(Renderer&) {}
    /// From the node's space to the world, as of the visit that is under way.
    const Transform& drawTransform() const { return drawTransform_; }

    // Timers; see `Scheduler` for the rules. A node's timers are set through these, so that the node knows
    // whether it has any to pause, move or cancel; so are its actions.
    Scheduler* getScheduler() const { return scheduler_; }
    /// The node's timers move along. Null stands for the main scheduler.
    void setScheduler(Scheduler* scheduler);
    /// Called every frame after `scheduleUpdate`.
    virtual void update(float) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(const std::string& name, float interval, Scheduler::Callback callback);
    void scheduleOnce(const std::string& name, float delay, Scheduler::Callback callback);
    void scheduleRepeat(const std::string& name, float firstDelay, float interval, int times,
                        Scheduler::Callback callback);
    void unschedule(const std::string& name);
    void unscheduleAll();
    bool isScheduled(const std::string& name) const;

    // Actions.
    ActionRunner* getActionRunner() const { return actionRunner_; }
    /// Stops the node's actions, if it is another runner.
    void setActionRunner(ActionRunner* runner);
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int runningActionCount() const;

    /// Holds the timers and actions that this node has so far; its children go on.
    void pauseTimersAndActions();
    void resumeTimersAndActions();

protected:
    /// A subclass whose `isVisible` answers on more than the engine's flag calls this whenever that answer
    /// may have changed.
    void visibilityChanged();
    /// Called after the engine's flag has changed, for subclasses that follow it.
    virtual void onVisibilityChanged() {}

    /// From inside `update`, when it would do nothing until `wakeUpdate`: ticks pass over the node, which
    /// keeps its place among the per-frame calls. Only an update that the node scheduled itself rests.
    void restUpdate();
    /// The same, for an update that does nothing while the node is hidden in the tree: it rests until the
    /// node, or an ancestor up to the nearest hidden one, is shown, hidden or given another parent.
    void restUpdateWhileHidden();
    void wakeUpdate();

    /// The two steps of `visit`, for overrides that do something around the second.
    void updateDrawTransform();
    void drawWithChildren(Renderer& renderer);

private:
    void detach(Node* child, bool cleanup);
    void inheritColor();
    void inheritOpacity();
    void holdIfOffScene();
    /// Wakes every update resting below, down the nodes marked on the way to them.
    void wakeRestingBelow();

    // What a visit reads of a node comes first, so that it shares the object's first cache lines: a frame's
    // visit meets a few thousand nodes, spread over the heap, and mostly waits for memory.
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Transform drawTransform_;
    mutable Transform toParent_;
    int zOrder_ = 0;
    mutable bool toParentIsStale_ = false;
    bool visible_ = true;
    bool childrenNeedSorting_ = false;
    bool placedByCorner_ = false;
    mutable bool visibleInTree_ = false;  // as of `visibilityKnownAt_`
    Color displayedColor_;
    std::uint8_t displayedOpacity_ = kOpaque;

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float skewX_ = 0, skewY_ = 0;

    Color color_;
    std::uint8_t opacity_ = kOpaque;
    bool cascadesColor_ = false, cascadesOpacity_ = false;
    // Whether the node has ever given its scheduler, or its action runner, anything to do. Most nodes never
    // do, and a scene that leaves would otherwise ask both about each of its few thousand nodes, twice.
    bool hasAskedScheduler_ = false, hasRunActions_ = false;
    mutable std::uint32_t visibilityKnownAt_ = kNothingKept;
    // Counts every change that can alter any node's visibility in the tree; a kept answer holds while it
    // stands. After four thousand million changes it stops at `kNothingKept`, and every answer is worked out.
    static constexpr std::uint32_t kNothingKept = 0;
    static inline std::uint32_t visibilityGeneration_ = 1;

    std::uint64_t arrival_ = 0;
    bool running_ = false;
    bool enterFinished_ = false;
    bool updateResting_ = false;  // the update may rest (see `restUpdate`); it may also have been woken since
    // On the way from a resting update up to the hidden node that it waits for: a change to its visibility or
    // its parent wakes them. It may be left over from updates that are already awake.
    bool restingBelow_ = false;

    int tag_ = kNoTag;
    void* userData_ = nullptr;
    Ref<Object> userObject_;

    Ref<Scheduler> scheduler_;
    Ref<ActionRunner> actionRunner_;
};

}  // namespace engine
