/*
 * Plays three documents in turn and then tells the delegate. Starting sets the stage before the
 * first, and each step forward replaces the document on screen. The end of a document is reported
 * back here, and an action then takes the next step, until no stage is left.
 */
#include "FrontEnd/Maps/NextCoutryScene.h"

#include <utility>

#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

engine::Scene* NextCoutryScene::scene() {
    return GameUISetting::sceneOf(engine::make<NextCoutryScene>());
}

NextCoutryScene::NextCoutryScene() {
    auto* sky = engine::Sprite::create("image/transitions_bg.png");
    sky->setPosition(getContentSize().center());
    addChild(sky);
    engine::Audio::shared().playEffect("sound/airplan.wav");
}

void NextCoutryScene::play(NextCoutryDelegate* delegate, int countryIndex) {
    stage_ = NotStarted;
    delegate_ = delegate;
    countryIndex_ = countryIndex;
    playNext();
}

void NextCoutryScene::playNext() {
    switch (++stage_) {
        case TakeOff:
            playDocument("transitions_up.fl");
            // Flying to the country with index 3 takes off under frame 2 and lands under frame 3.
            showFlag(countryIndex_ - 1);
            break;
        case Crossing: playDocument("transitions_fly.fl"); break;
        case Landing:
            playDocument("transitions_down.fl");
            showFlag(countryIndex_);
            break;
        default:
            // The landing document stays on screen, since nothing is cleared on this path.
            if (delegate_) delegate_->dlgFunOfNextCountryPlayEnd();
    }
}

void NextCoutryScene::playDocument(const char* file) {
    clearPlayAnimation();
    // Must be reset for each document, or the end of the new one would be taken for a repeat.
    stageHasEnded_ = false;
    document_ = flash::FlashItem::createItemFromApp("country", file);
    document_->setPosition(getContentSize().center());
    addChild(document_);
    document_->playWithCount(1, this);
}

void NextCoutryScene::showFlag(int countryIndex) {
    parts::showFrame(document_, "flag", countryIndex);
}

void NextCoutryScene::clearPlayAnimation() {
    // The pointer is emptied before the removal, so a second call finds nothing to remove.
    if (document_) std::exchange(document_, nullptr)->removeFromParent();
}

void NextCoutryScene::finalEnd(flash::MySpriteBatchNode* document) {
    // Ignores documents already replaced, and repeated reports from the present one. A second
    // report would otherwise move on twice and skip a stage.
    if (document != document_ || std::exchange(stageHasEnded_, true)) return;
    // Not at once, since the document is still in its own update.
    runAction(engine::act::call([this] { playNext(); }));
}
