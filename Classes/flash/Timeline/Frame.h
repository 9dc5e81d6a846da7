#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace flash {

class DocumentReader;
class JavaScript;
class Layer;
class MySpriteBatchNode;
class Shape;
class SymbolItem;
class TextItem;

/// A key frame: the elements that a layer shows over a range of frames, with a sound and a script.
class Frame {
public:
    Frame(MySpriteBatchNode& owner, DocumentReader& reader, Layer& layer);
    Frame(MySpriteBatchNode& owner, const Frame& other, Layer& layer);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    MySpriteBatchNode& getOwner() const { return owner_; }
    const std::string& getLabel() const { return label_; }

    int getStart() const { return start_; }
    int getFrameCount() const { return frameCount_; }
    void setRange(int start, int frameCount);
    bool isFrameRange(int frame) const { return frame >= start_ && frame < start_ + frameCount_; }
    /// How far into the key frame `frame` lies, as a share.
    float getUpdateTimePerent(int frame) const;
    /// In seconds.
    float getDuration() const;

    /// Shows or hides the elements for that frame of the timeline, and answers which.
    bool updateFrame(int frame);
    /// An element's visibility or tween was changed from outside: the timeline must show its frame in full.
    void elementChanged();
    void setVisible(bool visible);

    const std::vector<engine::Ref<engine::Node>>& getElements() const { return elements_; }
    /// In a mask layer, the element that does the masking.
    engine::Node* getMaskElement() const { return elements_.empty() ? nullptr : elements_.back().get(); }
    /// Takes the element, and adds it to the timeline.
    void addChild(engine::Node* element);
    /// Stops showing and hiding the element; it stays where it is in the tree.
    void forget(engine::Node* element);

    /// These three give the first match, or null.
    Shape* getShape() const;
    SymbolItem* getSymbolItemByContainName(const std::string& text) const;
    TextItem* getTextItemByContainName(const std::string& text) const;
    engine::Size getBoxSize() const;

    void prepareSound() const;
    void playSound();
    void stopSound();
    void closeSound() const;

    /// Reads an instance of a library symbol; null when the record is refused.
    static engine::Ref<SymbolItem> createSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);

private:
    struct Sound;
    static constexpr int kNoFrame = -1;

    void readElement(DocumentReader& reader);
    void readSound(DocumentReader& reader);
    void applyShapeRoles();
    void runScript();

    MySpriteBatchNode& owner_;
    Layer& layer_;
    std::string label_;
    int start_ = 0;
    int frameCount_ = 0;
    int tweenType_ = 0;
    int extraByte_ = 0;
    int shownFrame_ = kNoFrame;

    std::vector<engine::Ref<engine::Node>> elements_;
    std::vector<SymbolItem*> symbols_;  // those among the elements

    std::shared_ptr<const Sound> sound_;  // shared by copies, and loaded while any of them lives
    unsigned soundId_ = 0;
    int lastSoundFrame_ = kNoFrame;
    std::shared_ptr<const JavaScript> script_;
    bool scriptIsRunning_ = false;
};

}  // namespace flash
