#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flash/Color/FlashColorBatchNode.h"
#include "flash/Listeners.h"
#include "flash/Timeline/PlayListeners.h"

namespace flash {

class DocumentReader;
class Frame;
class Layer;
class Shape;

/// A timeline: the base of a document (`FlashItem`) and of every symbol placed in one (`SymbolItem`).
///
/// The timeline shows and hides its elements with `setVisible` in every update, so code hides a part with
/// `setShow`. Look-ups by name are cached for the node's life, and report what they miss (see Lookup.h).
class MySpriteBatchNode : public FlashColorBatchNode {
public:
    static constexpr int kEndless = -1;
    static constexpr int kNoFrame = -1;
    /// Symbols whose names begin with this start playing when they first enter the scene.
    static constexpr const char* kAutoPlayPrefix = "ap_";

    MySpriteBatchNode();
    /// Copies the state of playback, but not the layers.
    MySpriteBatchNode(const MySpriteBatchNode& other);
    ~MySpriteBatchNode() override;

    using Node::init;
    /// Reads what sets one placement of the timeline apart from the others; only symbols have any of that.
    virtual void init(DocumentReader&) {}

    /// The document that the node belongs to; a document answers itself.
    virtual FlashItem* getFlashItem() { return nullptr; }
    virtual bool isButton() const { return false; }

    // Playback.
    /// Plays on from the present frame, without end.
    virtual void play();
    /// Also holds the node's timers and actions. Its children go on.
    virtual void stop();
    /// Plays from the first frame, `loops` times or `kEndless`.
    void playWithCount(int loops, PlayListener* listener = nullptr);
    void playWithCount(int loops, int start, int end, PlayListener* listener = nullptr);
    void reversPlayWithCount(int loops, PlayListener* listener = nullptr);
    /// A frame outside the timeline stands for frame 0.
    void setFrame(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void preFrame();
    void nextFrame();

    /// These three reach the node and all its descendants. Unless `all` is set, auto-playing ones go on.
    void stopAll(bool all);
    void playAll();
    void autoPlay();

    bool isPlay() const { return playback_.mode == PlayMode::Forwards; }
    bool isInEndFrame() const { return playback_.atEnd; }
    int getCurrentFrame() const { return playback_.frame; }
    int getTotalFrames() const { return totalFrames_; }
    void setTotalFrames(int frames) {
        totalFrames_ = frames;
        wakeUpdate();
    }
    /// In seconds; with `deep`, that of the longest timeline from here down.
    float getDuration(bool deep = false) const;
    float getDurationWithParticle(bool deep = false) const;
    int converTimeToFrame(float time) const;
    /// The first frame strictly between the two at which a key frame starts, or `kNoFrame`.
    int getJumpKeyFrame(int from, int to) const;
    /// Takes the other's time, frame and number of frames.
    void initTimeline(const MySpriteBatchNode& other);

    void setPlayListener(PlayListener* listener);
    void playerListenRelease(PlayListener* listener);

    // State.
    /// A node that is not shown is not drawn, touched or advanced.
    void setShow(bool shown);
    bool isShow() const { return shown_; }
    bool isVisible() const override { return shown_ && Node::isVisible(); }

    /// A disabled node takes no touches. `level` becomes its opacity and its grey.
    virtual void setEnable(bool enabled, std::uint8_t level = engine::kOpaque);
    bool isEnabled() const { return enabled_; }
    static void setEnables(const std::vector<Node*>& nodes, bool enabled, std::optional<std::uint8_t> opacity,
                           std::optional<engine::Color> color);

    virtual void setMirrorX(bool mirrored);
    virtual void setMirrorY(bool mirrored);
    bool isMirrorX() const { return mirroredX_; }
    bool isMirrorY() const { return mirroredY_; }

    engine::Point getWorldPosition() const;
    /// Places the node against a corner, an edge or the middle of the screen: 0 is bottom left, 8 top right.
    void setAlignMent(int alignment, bool useOrigin);
    void setMyUserData(engine::Object* object) { setUserObject(object); }
    int getGroupdId() const { return 0; }

    // Look-ups, among the direct children or, with `deep`, all descendants. Null or empty when there is none.
    SymbolItem* findSymbolItem(const std::string& name, bool deep = true);
    /// A miss is remembered too.
    TextItem* findTextItem(const std::string& name, bool deep = true);
    std::vector<SymbolItem*> findSymbolItems(const std::string& name, bool deep = true);
    std::vector<TextItem*> findTextItems(const std::string& name, bool deep = true);
    MySpriteBatchNode* findMySpriteBatchNode(const std::string& name, bool deep = true);
    Layer* findLayer(const std::string& name, bool deep = true);
    std::vector<MySpriteBatchNode*> getChildBySimilarName(const std::string& prefix) const;

    const std::vector<std::unique_ptr<Layer>>& getLayers() const { return layers_; }
    Layer* getLayer(int index) const;
    Layer* getLayer(const std::string& name) const;
    Frame* getFrame(const std::string& label) const;
    /// The elements of the key frames that start at that frame.
    std::vector<Node*> getItemInFrame(int frame) const;
    /// The direct children above or below a z order.
    std::vector<Node*> getLayerNode(int zOrder, bool above) const;
    bool isMask() const;
    /// The descendants.
    virtual std::vector<Node*> getAllNode();
    void logSymbolNames();
    void logFrameNames() const;

    // Touches. Documents and buttons take them; any other timeline declines.
    /// Scales touches about the window's upper left corner.
    static inline float winscale = 1;
    static engine::Point getTouchPoint(const engine::Touch& touch);
    virtual bool onTouchBegan(const engine::Touch&) { return false; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch&) {}

    // Hit tests, for a point in world space.
    bool isTouch(engine::Point point, bool checkVisible = true);
    static bool isTouch(Node* node, engine::Point point, bool checkVisible = true);

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    /// Whether an override of `update` would do nothing beyond this class's update as things stand; one
    /// that answers so wakes the update (`wakeUpdate`) when that changes.
    virtual bool updatesNothingMore() const { return true; }
    /// Reads a layer count, a frame count and the layers.
    void readTimeline(DocumentReader& reader);
    void copyLayers(const MySpriteBatchNode& other);
    /// Passes a look-up's result on, and reports it if it is a miss.
    template <class Found>
    Found reported(Found found, const std::string& name) {
        if (found == Found{}) reportMiss(name);
        return found;
    }

    bool mirroredX_ = false, mirroredY_ = false;

private:
    friend class Frame;
    friend class Layer;

    enum class PlayMode { Stopped, Forwards, Backwards };

    struct Playback {
        PlayMode mode = PlayMode::Stopped;
        int loopsLeft = 0;
        int rangeStart = kNoFrame, rangeEnd = kNoFrame;
        float time = 0;
        int frame = 0;
        bool atEnd = false;
    };
    struct FindCaches;

    /// Adds an element of the timeline itself.
    void attach(Node* child, int zOrder, int tag);
    void setHitShape(Shape* shape);

    void run(PlayMode mode, int loops);
    /// Whether an update that returns at once may rest (see `Node::restUpdate`): subclasses that add to the
    /// update other than those that answer `updatesNothingMore` are called every frame.
    bool mayRestUpdate() const;
    /// Whether a timeline of one frame would set and tell nothing in its next update (see `restUpdate`).
    bool showsItsOnlyFrameStill() const;
    void showFrame(int frame);
    /// While a frame is shown: the symbol's tween is to be asked again whenever the frame is shown again.
    void restWithTween(SymbolItem* symbol);
    void showFrameOfTime();
    void endPass(float from, float to);
    void advance(float dt);

    FindCaches& caches();
    void reportMiss(const std::string& name);
    /// `findSymbolItem` without the report of a miss, for the searches of the timelines above.
    SymbolItem* searchSymbolItem(const std::string& name, bool deep);
    static SymbolItem* searchChildren(const Node& node, const std::string& name, bool deep);

    std::vector<std::unique_ptr<Layer>> layers_;
    int totalFrames_ = 0;
    Playback playback_;
    unsigned starts_ = 0;  // tells whether a listener has started the timeline anew
    // The frame that the layers show, as long as showing it again would set nothing but the tweens of
    // `restingTweens_`, which look for themselves whether code has moved their symbols; `kNoFrame` when a
    // show must ask every key frame. A key frame hears of any element that is shown or hidden by others, and
    // gives up the rest.
    int restingFrame_ = kNoFrame;
    std::unique_ptr<std::vector<SymbolItem*>> restingTweens_;  // made for the first that has any
    PlayListeners listeners_;
    engine::Ref<Shape> hitShape_;
    std::shared_ptr<FindCaches> caches_;  // made by the first look-up
    bool shown_ = true;
    bool enabled_ = true;
    bool autoPlayed_ = false;
    bool updating_ = false;
    bool restBlocked_ = false;  // during a show: something would happen again
};

}  // namespace flash
