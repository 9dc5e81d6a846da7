#include "FrontEnd/Maps/MissionPanel.h"

#include <algorithm>
#include <utility>

#include "Screens/Common/DocumentParts.h"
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
    progress_ = wantedCount > 0 ? std::clamp(static_cast<double>(doneCount) / wantedCount, 0.0, 1.0) : 0;
}

void MissionPanel::setOpen(bool open) {
    if (std::exchange(isOpen_, open) == open || !button_) return;
    const Movement& movement = open ? kUnfold : kFold;

    if (flash::SymbolItem* note = button_->findSymbolItem(movement.note)) {
        parts::setText(note, "writing", text_);
        if (flash::SymbolItem* bar = note->findSymbolItem("prbar"))
            bar->gotoAndStop(static_cast<int>((bar->getTotalFrames() - 1) * progress_));
    }
    button_->gotoAndStop(movement.frame);
    if (flash::SymbolItem* animation = button_->findSymbolItem(movement.animation))
        animation->playWithCount(1);
}
