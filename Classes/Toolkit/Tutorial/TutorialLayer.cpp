#include "Toolkit/Tutorial/TutorialLayer.h"

#include <cmath>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Toolkit/Lock/LockClass.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kUpdateTimer = "updateAutoTutorial";
constexpr float kUpdateInterval = 0.1F;
constexpr int kMessageTouchPriority = -2;  // before documents and their tables

TutorialData* currentStepData() {
    GameTutorial* tutorial = TutorialLayer::ShareTutorial;
    return tutorial ? tutorial->getTutorialData(tutorial->getCurrentStepID()) : nullptr;
}

}  // namespace

/// Takes the touch on a touch-to-continue message before any document does. Otherwise it would need a
/// document under the message, and each of several would finish a step of its own.
class TutorialLayer::MessageTouch : public engine::Layer {
public:
    explicit MessageTouch(TutorialLayer* host) : host_(host) {
        setTouchPriority(kMessageTouchPriority);
        Layer::setTouchEnabled(true);
    }

    bool onTouchBegan(const engine::Touch& touch) override {
        return isVisibleInTree() && !host_->isLocked() && host_->continueAt(touch.location);
    }

private:
    TutorialLayer* host_;  // an ancestor
};

void TutorialLayer::TutorialInitWithLayerID(int layerID) {
    layerID_ = layerID;
    if (!ShareTutorial) return;
    engine::logInfo("Get CurrentID:%d", ShareTutorial->getCurrentStepID());
    if (isCurrentTutorialOnThisLayer()) openTutorialByID(ShareTutorial->getCurrentStepID());
}

void TutorialLayer::openTutorialByID(int step) {
    closeTutorial();
    openStep_ = step;
    if (step < 0) return;

    if (!isScheduled(kUpdateTimer))
        schedule(kUpdateTimer, kUpdateInterval, [this](float dt) { updateAutoTutorial(dt); });
    if (const _FocusMaskRange* range = getTutorialFocus(step)) showMask(*range);
    showMessage(step);
    if (delegate_) delegate_->dlgFuncOfOpenTutorial(step);
}

void TutorialLayer::closeTutorial() {
    if (mask_) mask_->setVisible(false);
    if (message_) message_->setVisible(false);
    openStep_ = kClosed;
}

bool TutorialLayer::setFinishIfOnTutorial(int step) {
    if (!isCurrentTutorialOnThisLayer() || step != ShareTutorial->getCurrentStepID()) return false;

    TutorialData& data = *currentStepData();
    if (!std::exchange(data.isFinished, true) && data.finishDelay > 0) {
        data.finishDelayTimer = data.finishDelay;
        if (delegate_) delegate_->dlgFuncOfTutorialStartFinishDeley(step);
        return false;
    }

    const engine::KeepAlive self(this);
    closeTutorial();
    if (delegate_) delegate_->dlgFuncOfFinishTutorial(step);
    ShareTutorial->nextStep();
    ShareTutorial->updateTutorialProgressToServer(ShareTutorial->isEndTutorial() ? GameTutorial::kEndStep
                                                                                 : step);
    if (isCurrentTutorialOnThisLayer()) openTutorialByID(ShareTutorial->getCurrentStepID());
    return true;
}

bool TutorialLayer::isCurrentTutorialOnThisLayer() const {
    return ShareTutorial && ShareTutorial->isCurrentStepOnLayer(layerID_);
}

int TutorialLayer::getCurrentOnThisLayerTutorialID() const {
    return isCurrentTutorialOnThisLayer() ? ShareTutorial->getCurrentStepID() : GameTutorial::kNoStep;
}

bool TutorialLayer::isTutorialPass(int step) {
    if (step == GameTutorial::kEndStep || step == GameTutorial::kNoStep || !ShareTutorial) return true;
    return ShareTutorial->compareTutorialOrder(ShareTutorial->getCurrentStepID(), step) > GameTutorial::Same;
}

bool TutorialLayer::isLocked() const {
    const auto* lock = dynamic_cast<const LockClass*>(this);
    return lock && lock->isLock();
}

void TutorialLayer::updateAutoTutorial(float dt) {
    if (isLocked() || !currentStepData()) return;

    if (isCurrentTutorialOnThisLayer()) {
        TutorialData& data = *currentStepData();
        if (openStep_ == kClosed) TutorialInitWithLayerID(layerID_);
        if (data.autoFinishTime > 0) {
            data.autoFinishTimer += dt;
            if (data.autoFinishTimer >= data.autoFinishTime) setFinishIfOnTutorial(data.stepID);
        }
        if (_FocusMaskRange* range = getTutorialFocus(getCurrentOnThisLayerTutorialID()))
            checkFocusOnNode(*range);
    }

    // Another layer could use the delay up, but not finish the step.
    if (!isCurrentTutorialOnThisLayer()) return;
    if (TutorialData* data = currentStepData(); data->finishDelayTimer > 0) {
        data->finishDelayTimer -= dt;
        if (data->finishDelayTimer <= 0) setFinishIfOnTutorial(data->stepID);
    }
}

void TutorialLayer::showMask(const _FocusMaskRange& range) {
    if (!mask_) mask_ = FocusMaskLayer::create();
    CommonFunc::addToParentTop(mask_, this);
    mask_->setVisible(true);
    mask_->setFocus(range);
}

void TutorialLayer::showMessage(int step) {
    flash::FlashItem* message = createTutorialMessageByID(step);
    if (!message) return;
    CommonFunc::addToParentTop(message, this);
    if (Node* hint = message->findSymbol("touch"))
        hint->setOpacity(ShareTutorial->getTutorialData(step)->isShowTouchHint ? engine::kOpaque : 0);

    const _FocusMaskRange* registered = getTutorialFocus(step);
    _FocusMaskRange range = registered ? *registered : _FocusMaskRange();
    checkFocusOnNode(range);
    updateTutorialMessageWithFocuse(range);
}

flash::FlashItem* TutorialLayer::getTutorialMessage() const {
    return static_cast<flash::FlashItem*>(message_.get());
}

flash::FlashItem* TutorialLayer::createTutorialMessageByID(int step) {
    const std::string text = ShareTutorial ? ShareTutorial->getTutorialText(step) : "";
    if (text.empty()) return nullptr;

    if (!message_) {
        message_ = flash::FlashItem::createItemFromApp("gui", "iq_teaching.fl");
        message_->addChild(engine::make<MessageTouch>(this));
    }
    flash::FlashItem* message = getTutorialMessage();
    if (auto* field = message->findTextItem("explanation")) field->setString(text);
    message->setVisible(true);
    message->play();
    return message;
}

void TutorialLayer::checkFocusOnNode(_FocusMaskRange& range) {
    if (!range.node) return;
    const Point now = CommonFunc::getWorldPosition(range.node);
    if (std::abs(now.x - range.position.x) <= 1 && std::abs(now.y - range.position.y) <= 1) return;
    range.position = now;
    if (mask_) mask_->setFocus(range);
    updateTutorialMessageWithFocuse(range);
}

void TutorialLayer::updateTutorialMessageWithFocuse(const _FocusMaskRange& range) {
    if (!message_) return;
    const Point centre = engine::Stage::shared().size().center();
    const Size size = message_->getContentSize();
    const Point bottom(centre.x, size.height / 2);
    const Point middle(centre.x, centre.y - size.height / 2);
    const bool hasHole = range.size.width > 1 || range.size.height > 1;
    const auto coversHole = [&](Point place) {
        return hasHole && range.isColide(place, size.width, size.height);
    };

    Point place = bottom;
    if (coversHole(bottom)) {
        if (!coversHole(middle))
            place = middle;
        else if (size.height >= range.size.height)
            place = centre;
    }
    CommonFunc::setWorldPosition(message_, place);
}

bool TutorialLayer::touchedBegin(Node* node, const engine::Touch& touch) {
    return flashTouchedBeginWithLocation(node, touch.location);
}

bool TutorialLayer::flashTouchedBeginWithLocation(Node* node, Point point) {
    if (!isCurrentTutorialOnThisLayer()) return true;
    if (isWaitingForMessageTouch())
        continueAt(point);
    else if (letsTouchThrough(ShareTutorial->getCurrentStepID(), point))
        return true;

    if (auto* symbol = dynamic_cast<flash::SymbolItem*>(node); symbol && symbol->isButton())
        symbol->setFrame(flash::SymbolItem::kRestFrame);
    return false;
}

bool TutorialLayer::isWaitingForMessageTouch() const {
    return isCurrentTutorialOnThisLayer() && currentStepData()->isShowTouchHint && message_;
}

bool TutorialLayer::continueAt(Point point) {
    if (!isWaitingForMessageTouch()) return false;
    const Size size = message_->getContentSize();
    if (!engine::Rect(CommonFunc::getWorldPosition(message_) - size.center(), size).contains(point))
        return false;
    setFinishIfOnTutorial(ShareTutorial->getCurrentStepID());
    return true;
}

bool TutorialLayer::letsTouchThrough(int step, Point point) {
    if (mask_ && mask_->isVisible() && getTutorialFocus(step)) {
        const Size hole = mask_->getFocus().size;
        if (hole.width > 1 && hole.height > 1 && mask_->isInFocusRange(point, 1, 1)) return true;
    }
    const auto area = customAreas_.find(step);
    return area != customAreas_.end() && area->second &&
           area->second->isInUserDefineTutorialFocusRange(step, point);
}
