/*
 * Folds and unfolds the mission note by moving the button to another frame and playing the
 * matching animation once. Text and progress are only stored when set, and reach the screen at the
 * next change of state.
 */
#include "FrontEnd/Maps/MissionPanel.h"

#include <utility>

#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/MissionLine.h"
#include "flash/SymbolItem.h"

namespace {

/// The button has one frame for unfolding and one for folding, each with a note of its own.
struct Movement {
    int frame;
    const char* animation;
    const char* note;
};
constexpr Movement kUnfold{0, "Mission_on", "put"};
constexpr Movement kFold{1, "Mission_off", "income"};

}  // namespace

void MissionPanel::setProgress(int doneCount, int wantedCount) {
    doneCount_ = doneCount;
    wantedCount_ = wantedCount;
}

void MissionPanel::setOpen(bool open) {
    // Asking for the present state does nothing, so the animation is not played again.
    if (std::exchange(isOpen_, open) == open || !button_) return;
    const Movement& movement = open ? kUnfold : kFold;

    // Each direction has a note of its own, so the text and progress are written afresh every
    // time.
    if (flash::SymbolItem* note = button_->findSymbolItem(movement.note)) {
        parts::setText(note, "writing", text_);
        showMissionProgress(*note, doneCount_, wantedCount_);
    }
    button_->gotoAndStop(movement.frame);
    if (flash::SymbolItem* animation = button_->findSymbolItem(movement.animation))
        animation->playWithCount(1);
}
