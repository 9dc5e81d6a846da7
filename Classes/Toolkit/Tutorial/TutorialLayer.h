#pragma once

#include <map>

#include "Toolkit/Tutorial/FocusMaskLayer.h"
#include "flash/Listeners.h"

class GameTutorial;

/// Follows the steps that a `TutorialLayer` shows.
class TutorialLayerDelegate {
public:
    virtual ~TutorialLayerDelegate() = default;

    /// The step is done, and its finish delay has begun.
    virtual void dlgFuncOfTutorialStartFinishDeley(int /*step*/) {}
    virtual void dlgFuncOfOpenTutorial(int /*step*/) {}
    virtual void dlgFuncOfFinishTutorial(int /*step*/) {}
};

/// Decides by itself where a step lets touches through.
class UserDefineTutorialFocusRange {
public:
    virtual ~UserDefineTutorialFocusRange() = default;

    virtual bool isInUserDefineTutorialFocusRange(int /*step*/, engine::Point /*point*/) { return true; }
};

/// The base of every screen that shows tutorial steps.
///
/// The screen registers a hole for each of its steps, calls `TutorialInitWithLayerID`, and reports what the
/// player does with `setFinishIfOnTutorial`. While a step is open, the documents that have this layer as
/// their listener take touches only in the hole.
class TutorialLayer : public engine::Layer, public flash::SymbolActionListener {
public:
    using FocusType = _FocusMaskRange::FocusType;

    /// The game's steps; set when the data store is first used.
    static inline GameTutorial* ShareTutorial = nullptr;

    /// Opens the current step, if it belongs to that id (a `VontrelTutorial::Layer`).
    virtual void TutorialInitWithLayerID(int layerID);
    virtual void openTutorialByID(int step);
    /// Hides the step. If it is still the current one, it comes back as soon as the layer is not locked.
    virtual void closeTutorial();
    /// True when the step was this layer's current one and is over now. One with a finish delay only starts
    /// that delay.
    virtual bool setFinishIfOnTutorial(int step);

    void setTutorialLayerDelegate(TutorialLayerDelegate* delegate) { delegate_ = delegate; }

    // A step's hole. One that is given a node follows it, and without a size is as large as the node.
    void addTutorialFocus(int step, const _FocusMaskRange& range);
    void addTutorialFocus(int step, FocusType type, Node* node, engine::ColorAlpha color);
    void addTutorialFocus(int step, FocusType type, Node* node, bool hand, engine::Point handOffset,
                          engine::ColorAlpha color);
    void addTutorialFocus(int step, FocusType type, Node* node, engine::Point offset, float width,
                          float height, engine::ColorAlpha color);
    void addTutorialFocus(int step, FocusType type, Node* node, engine::Point offset, float width,
                          float height, bool hand, engine::Point handOffset, engine::ColorAlpha color);
    void addTutorialFocus(int step, FocusType type, engine::Point point, engine::Size size,
                          engine::ColorAlpha color);
    void addTutorialFocus(int step, FocusType type, engine::Point point, engine::Size size, bool hand,
                          engine::Point handOffset, engine::ColorAlpha color);
    /// Dims the whole screen.
    void addTutorialNoFocusMask(int step, engine::ColorAlpha color);
    /// Dims nothing, and asks `area`, which is not owned, about each touch.
    void addTutorialUserDefFocus(int step, UserDefineTutorialFocusRange* area);
    /// Null for a step without a hole.
    _FocusMaskRange* getTutorialFocus(int step);

    bool isCurrentTutorialOnThisLayer() const;
    /// -1 when the current step belongs to another layer.
    int getCurrentOnThisLayerTutorialID() const;
    /// Whether the player is beyond that step.
    static bool isTutorialPass(int step);

    using SymbolActionListener::touchedBegin;
    bool touchedBegin(Node* node, const engine::Touch& touch) override;
    /// Whether a touch there may act. One on the message of a touch-to-continue step finishes the step.
    virtual bool flashTouchedBeginWithLocation(Node* node, engine::Point point);

    /// Both are null until a step needs them.
    FocusMaskLayer* getTutorialMask() const { return mask_; }
    flash::FlashItem* getTutorialMessage() const;

protected:
    /// Null for a step without text.
    flash::FlashItem* createTutorialMessageByID(int step);
    /// Moves the hole after its node.
    void checkFocusOnNode(_FocusMaskRange& range);
    /// Places the message where it does not cover the hole.
    void updateTutorialMessageWithFocuse(const _FocusMaskRange& range);
    void updateAutoTutorial(float dt);

private:
    class MessageTouch;

    static constexpr int kNeverOpened = -2;
    static constexpr int kClosed = -1;

    void showMask(const _FocusMaskRange& range);
    void showMessage(int step);
    bool isLocked() const;
    bool isWaitingForMessageTouch() const;
    bool continueAt(engine::Point point);
    bool letsTouchThrough(int step, engine::Point point);

    TutorialLayerDelegate* delegate_ = nullptr;
    std::map<int, _FocusMaskRange> holes_;
    std::map<int, UserDefineTutorialFocusRange*> customAreas_;
    int openStep_ = kNeverOpened;
    int layerID_ = -1;
    engine::WeakRef<FocusMaskLayer> mask_;
    engine::WeakRef<Node> message_;
};
