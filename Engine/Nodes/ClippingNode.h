#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// Shows its children only where its stencil covers, or only elsewhere when inverted.
///
/// The stencil stands in the node's own space and enters and leaves the scene with it, but is not a child and
/// is never painted. A missing or hidden stencil covers nothing.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);

    /// Below 1, a picture covers only where its alpha is above the threshold; at 1 it covers its whole
    /// rectangle.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer) override;

protected:
    /// Starts the mask. When that cannot be done it says so, once a run, and the children are drawn
    /// unclipped.
    virtual bool beginMask(Renderer& renderer);

private:
    void drawStencil(Renderer& renderer);

    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
