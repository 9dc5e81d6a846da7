// How a screen tells its tutorial layer where each step's hole goes.
#include "Toolkit/Tutorial/TutorialLayer.h"
#include "ZQLib/CommonFunc.h"

using engine::ColorAlpha;
using engine::Point;
using engine::Size;

namespace {

_FocusMaskRange withHand(_FocusMaskRange range, bool hand, Point handOffset) {
    range.showsHand = hand;
    range.handOffset = handOffset;
    return range;
}

}  // namespace

void TutorialLayer::addTutorialFocus(int step, const _FocusMaskRange& range) {
    if (step >= 0) holes_[step] = range;
}

void TutorialLayer::addTutorialFocus(int step, FocusType type, Node* node, ColorAlpha color) {
    addTutorialFocus(step, type, node, false, {}, color);
}

void TutorialLayer::addTutorialFocus(int step, FocusType type, Node* node, bool hand, Point handOffset,
                                     ColorAlpha color) {
    addTutorialFocus(step,
                     withHand(FocusMaskLayer::GetFocusMaskRangeByNode(type, node, color), hand, handOffset));
}

void TutorialLayer::addTutorialFocus(int step, FocusType type, Node* node, Point offset, float width,
                                     float height, ColorAlpha color) {
    addTutorialFocus(step, type, node, offset, width, height, false, {}, color);
}

void TutorialLayer::addTutorialFocus(int step, FocusType type, Node* node, Point offset, float width,
                                     float height, bool hand, Point handOffset, ColorAlpha color) {
    _FocusMaskRange range(type, CommonFunc::getWorldPosition(node), {width, height}, color);
    range.node = node;
    range.offset = offset;
    addTutorialFocus(step, withHand(range, hand, handOffset));
}

void TutorialLayer::addTutorialFocus(int step, FocusType type, Point point, Size size, ColorAlpha color) {
    addTutorialFocus(step, _FocusMaskRange(type, point, size, color));
}

void TutorialLayer::addTutorialFocus(int step, FocusType type, Point point, Size size, bool hand,
                                     Point handOffset, ColorAlpha color) {
    addTutorialFocus(step, withHand({type, point, size, color}, hand, handOffset));
}

void TutorialLayer::addTutorialNoFocusMask(int step, ColorAlpha color) {
    addTutorialFocus(step, _FocusMaskRange(_FocusMaskRange::Rectangle, {}, {}, color));
}

void TutorialLayer::addTutorialUserDefFocus(int step, UserDefineTutorialFocusRange* area) {
    if (step < 0) return;
    holes_.erase(step);
    customAreas_[step] = area;
}

_FocusMaskRange* TutorialLayer::getTutorialFocus(int step) {
    const auto found = holes_.find(step);
    return found == holes_.end() ? nullptr : &found->second;
}
