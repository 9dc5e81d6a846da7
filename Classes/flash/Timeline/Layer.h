#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flash/Timeline/Frame.h"

namespace flash {

class MyClipNode;

/// One row of a timeline: a list of key frames whose elements share a z order.
///
/// A mask layer is not drawn. It cuts out what shows of the masked layers, which come after it.
class Layer {
public:
    enum class Type { Plain = 0, Mask = 3, Masked = 4 };

    Layer(MySpriteBatchNode& owner, DocumentReader& reader, int index);
    Layer(MySpriteBatchNode& owner, const Layer& other);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer();

    const std::string& getName() const { return name_; }
    Type getType() const { return type_; }
    int getIndex() const { return index_; }

    void setFrame(int frame);
    /// In seconds.
    float getDuration() const;

    const std::vector<std::unique_ptr<Frame>>& getKeyFrames() const { return keyFrames_; }
    /// These three give null when there is no such key frame.
    Frame* getFirstKeyFrame() const;
    Frame* getNextKeyFrame(const Frame* keyFrame) const;
    Frame* getFrame(int frame) const;
    bool isKeyFrame(int frame) const;

    /// The clip node of the first mask layer from this one on.
    MyClipNode* getMaskNode() const;

    /// Adds a node that belongs to no key frame, at this layer's depth.
    void addChild(engine::Node* node);
    void removeChild(engine::Node* node);

private:
    friend class Frame;

    /// Puts a key frame's element where this kind of layer wants it.
    void place(engine::Node* element);
    /// The clip node of the nearest mask layer before this one.
    MyClipNode* maskAbove() const;

    MySpriteBatchNode& owner_;
    std::string name_;
    Type type_ = Type::Plain;
    int index_;
    int extraValue_ = 0;
    std::vector<std::unique_ptr<Frame>> keyFrames_;
    engine::Ref<MyClipNode> clip_;
};

}  // namespace flash
