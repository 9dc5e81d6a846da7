#pragma once

#include <functional>

namespace flash {
class MySpriteBatchNode;
}

/// Plays a timeline from its start, and calls `atEnd` when it is through; not if it leaves the scene first.
void playOnce(flash::MySpriteBatchNode* timeline, std::function<void()> atEnd);

/// Shows a hidden timeline for one play. It may be asked for again before that is over.
void showOnce(flash::MySpriteBatchNode* timeline, std::function<void()> atEnd = {});
