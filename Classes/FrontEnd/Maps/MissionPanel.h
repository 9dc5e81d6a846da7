#pragma once

#include <string>

namespace flash {
class MySpriteBatchNode;
}

/// The note with today's mission, which unfolds from the country map's button "Mission".
class MissionPanel {
public:
    /// Binds to the button, which its owner keeps alive. The note starts folded.
    void load(flash::MySpriteBatchNode* button) { button_ = button; }

    /// These two show when the note next unfolds or folds.
    void setText(std::string text) { text_ = std::move(text); }
    void setProgress(int doneCount, int wantedCount);

    void setOpen(bool open);
    void toggle() { setOpen(!isOpen_); }

private:
    flash::MySpriteBatchNode* button_ = nullptr;
    std::string text_;
    int doneCount_ = 0;
    int wantedCount_ = 0;
    bool isOpen_ = false;
};
