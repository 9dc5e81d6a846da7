/*
 * Wraps a callback in a listener that a timeline tells when its single play is over.
 */
#include "Game/GameScene/Feedback/PlayOnce.h"

#include "flash/MySpriteBatchNode.h"

namespace {

class EndListener : public engine::Object, public flash::PlayListener {
public:
    explicit EndListener(std::function<void()> atEnd) : atEnd_(std::move(atEnd)) {}

    // An empty function would throw here, so playOnce() needs a real callback; showOnce() does its
    // own check and may go without.
    void finalEnd(flash::MySpriteBatchNode* /*timeline*/) override { atEnd_(); }

private:
    std::function<void()> atEnd_;
};

}  // namespace

void playOnce(flash::MySpriteBatchNode* timeline, std::function<void()> atEnd) {
    timeline->playWithCount(1, engine::make<EndListener>(std::move(atEnd)));
}

void showOnce(flash::MySpriteBatchNode* timeline, std::function<void()> atEnd) {
    timeline->setVisible(true);
    playOnce(timeline, [timeline, atEnd = std::move(atEnd)] {
        // Hiding comes first, so that a callback which shows the timeline again isn't undone.
        timeline->setVisible(false);
        if (atEnd) atEnd();
    });
}
