#pragma once

#include "Engine/Nodes/ClippingNode.h"

namespace flash {

/// What a mask layer becomes: its element is the stencil, and those of the masked layers are the children.
///
/// The stencil is no child, but has the node for its parent, so that it is placed, touched and played like
/// any other element.
class MyClipNode : public engine::ClippingNode {
public:
    static MyClipNode* create(Node* stencil = nullptr) { return engine::make<MyClipNode>(stencil); }

    explicit MyClipNode(Node* stencil);
    ~MyClipNode() override;

    using ClippingNode::init;
    /// Starts afresh with that stencil: not inverted, and with no alpha test.
    virtual bool init(Node* stencil);

    void setStencil(Node* stencil);

protected:
    bool beginMask(engine::Renderer& renderer) override;

private:
    void disownStencil();
};

}  // namespace flash
