/*
 * Plays the acts in turn, each as a Flash document set going from its StoryAct. A timer runs
 * turnPictures, which turns a picture to its second frame once its watched part has ended. Touches
 * reach touchedEnd from the document, and start the next act or leave for the race. act_ and
 * document_ change together in startAct, and both the timer and the touches rely on that.
 */
#include "FrontEnd/Story/StartAnimationScene.h"

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Actions/Actions.h"
#include "Engine/App/Director.h"
#include "Engine/Audio/Audio.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Story/StoryActs.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "Toolkit/Tutorial/TutorialLayer.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

constexpr const char* kWatch = "watch";
constexpr float kWatchSeconds = 0.05F;
constexpr float kFadeSeconds = 0.2F;
constexpr int kStoryStep = 40;

// For "a_2/sun1" this finds a_2 and then looks for sun1 inside it. The result is null as soon as
// one step is missing.
flash::SymbolItem* symbolAt(flash::MySpriteBatchNode& parent, const std::string& path) {
    const std::size_t slash = path.find('/');
    flash::SymbolItem* child = parent.findSymbolItem(path.substr(0, slash), false);
    return child && slash != std::string::npos ? symbolAt(*child, path.substr(slash + 1)) : child;
}

void play(flash::FlashItem& document, const std::vector<std::string>& paths, int times) {
    for (const std::string& path : paths) {
        if (flash::SymbolItem* symbol = symbolAt(document, path)) symbol->playWithCount(times);
    }
}

}  // namespace

Scene* StartAnimationScene::scene() {
    auto* layer = make<StartAnimationScene>();
    const Size window = Director::shared().designSize();
    layer->setPosition(window.width / 2, window.height / 2);
    return GameUISetting::sceneOf(layer);
}

void StartAnimationScene::onEnter() {
    Layer::onEnter();
    Audio::shared().playMusic("sound/gamestart.mp3");
    // Must come before the timer is set, because turnPictures uses document_ without a check.
    FlashAct1();
    tutorial_ = make<TutorialLayer>();
    addChild(tutorial_);
    tutorial_->TutorialInitWithLayerID(VontrelTutorial::LayerStory);
    schedule(kWatch, kWatchSeconds, [this](float) { turnPictures(); });
}

void StartAnimationScene::onExit() {
    unschedule(kWatch);
    Layer::onExit();
}

void StartAnimationScene::startAct(int act) {
    act_ = act;
    const StoryAct& script = StoryAct::number(act);
    document_ = flash::FlashItem::createItemFromApp("animation", script.document);
    document_->stopAll(true);
    document_->setSymbolActionListener(this);
    // As z order the number puts the new act over the one fading out; as tag it lets touchedEnd
    // find the old one.
    addChild(document_, act, act);
    document_->playWithCount(1);

    for (const StoryAct::Turn& turn : script.turns) {
        if (flash::SymbolItem* picture = symbolAt(*document_, turn.picture)) picture->setFrame(0);
    }
    play(*document_, script.once, 1);
    play(*document_, script.loops, flash::FlashItem::kEndless);
}

void StartAnimationScene::turnPictures() {
    for (const StoryAct::Turn& turn : StoryAct::number(act_).turns) {
        flash::SymbolItem* picture = symbolAt(*document_, turn.picture);
        const flash::SymbolItem* watched = symbolAt(*document_, turn.watched);
        // Frame 0 means not yet turned, so a turn happens once. The picture needs no check of its
        // own: in the table each watched path leads through its picture, so finding the part
        // proves the picture.
        if (!watched || picture->getCurrentFrame() != 0 || !watched->isInEndFrame()) continue;
        picture->setFrame(1);
        play(*document_, turn.loopsAfter, flash::FlashItem::kEndless);
        // One turn a tick; another that is due waits for the next.
        return;
    }
}

bool StartAnimationScene::isActOver() const {
    return document_ && document_->isInEndFrame();
}

void StartAnimationScene::touchedEnd(flash::MySpriteBatchNode* node, Point /*point*/) {
    // One touch is reported for every named part under it, and last for the document.
    if (node != node->getFlashItem()) return;
    // The act before was only faded out. The next touch removes it, even one that comes too early
    // to move on.
    if (Node* faded = getChildByTag(act_ - 1)) faded->removeFromParent();
    if (!isActOver()) return;

    if (act_ < StoryAct::kCount) {
        document_->runAction(act::fadeOut(kFadeSeconds));
        startAct(act_ + 1);
    } else if (!std::exchange(leaving_, true)) {
        // Only the first tap on the finished last act gets here, so the scene switch is asked for
        // once.
        runAction(act::call([this] { callFuncNDNextScene(); }));
    }
}

void StartAnimationScene::callFuncNDNextScene() {
    tutorial_->setFinishIfOnTutorial(kStoryStep);
    GotoScene::gotoScene(GotoScene::Race);
}
