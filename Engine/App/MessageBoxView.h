#pragma once

#include "Engine/App/MessageBox.h"
#include "Engine/Nodes/ColorLayer.h"

namespace engine {

/// A message box drawn in the window, for when the system cannot show one. It takes every touch until its
/// button is tapped, and then removes itself.
class MessageBoxView : public ColorLayer {
public:
    explicit MessageBoxView(const MessageBox& box);

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

private:
    Node* button_;
};

}  // namespace engine
