/*
 * Clips its children by a stencil that has this node as parent without being a child, and lets
 * them be drawn unmasked when the renderer refuses another mask.
 */
#include "flash/Elements/MyClipNode.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Renderer.h"

namespace flash {

MyClipNode::MyClipNode(Node* stencil) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setStencil(stencil);
}

// A stencil that outlives the node would otherwise keep a dangling parent pointer.
MyClipNode::~MyClipNode() {
    disownStencil();
}

bool MyClipNode::init(Node* stencil) {
    setStencil(stencil);
    setAlphaThreshold(1);
    setInverted(false);
    return true;
}

void MyClipNode::setStencil(Node* stencil) {
    if (stencil == getStencil()) return;
    disownStencil();
    // A stencil that already has a parent keeps it, which is why disownStencil clears the link
    // only when it points here.
    if (stencil && !stencil->getParent()) stencil->setParent(this);
    ClippingNode::setStencil(stencil);
}

void MyClipNode::disownStencil() {
    if (getStencil() && getStencil()->getParent() == this) getStencil()->setParent(nullptr);
}

bool MyClipNode::beginMask(engine::Renderer& renderer) {
    if (renderer.beginMask(isInverted(), getAlphaThreshold())) return true;

    // Shared by all clip nodes, so the warning is logged once per run and not once per frame.
    static bool hasWarned = false;
    if (std::exchange(hasWarned, true)) return false;
    if (renderer.stencilBits() == 0) {
        engine::logWarning("Stencil buffer is not enabled.");
    } else {
        engine::logWarning(
            "Nesting more than %d stencils is not supported. Everything will be drawn without "
            "stencil for this node and its childs.",
            renderer.maskDepth());
    }
    return false;
}

}  // namespace flash
