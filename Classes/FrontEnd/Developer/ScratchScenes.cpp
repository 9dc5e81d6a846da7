/*
 * Three screens for trying things out, each wrapped into a scene by GameUISetting. The menu builds
 * its entries, backdrop and number box once, in the constructor; after that, a touch that ends on
 * the statistics switch flips one flag, from which both the director and the switch's text are
 * set. The sample screen creates its document when it is entered, not when it is built.
 */
#include "FrontEnd/Developer/ScratchScenes.h"

#include <cmath>

#include "Engine/App/Director.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "FrontEnd/Download/Transfer.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

namespace {

constexpr const char* kShowStatistics = "顯示FPS";
constexpr const char* kHideStatistics = "關閉顯示FPS";
constexpr const char* kUsualStart = "正常流程進入";

constexpr float kFontSize = 32;
constexpr engine::Color kEntryColor{0, 0, 255};
constexpr engine::ColorAlpha kBackdropColor{255, 250, 240, 255};  // blue cannot be read on black
constexpr float kSwitchY = 200;
constexpr float kUsualStartY = 100;
constexpr float kBoxMargins = 100;
constexpr float kBoxHeight = 60;
constexpr float kBoxElevation = 0.75F;

// Takes the label's position as its middle: a label 100 wide at x 200 covers 150 to 250, edges
// included. The point must be in the same coordinates as that position.
bool covers(const engine::Node& label, engine::Point point) {
    const engine::Point offset = point - label.getPosition();
    const engine::Size size = label.getContentSize();
    return std::abs(offset.x) <= size.width / 2 && std::abs(offset.y) <= size.height / 2;
}

}  // namespace

engine::Scene* TestSelectScene::scene() {
    return GameUISetting::sceneOf(engine::make<TestSelectScene>());
}

// addEntry may run in the initializer list because it relies only on the Layer base, which is
// complete by then.
TestSelectScene::TestSelectScene() : statisticsSwitch_(addEntry(kShowStatistics, kSwitchY)) {
    addEntry(kUsualStart, kUsualStartY);
    // Added after the entries, so it is the negative z-order that keeps it behind them.
    addChild(engine::make<engine::ColorLayer>(kBackdropColor, getContentSize()), /*zOrder=*/-1);

    const engine::Size size = getContentSize();
    // Half of kBoxMargins stays free on each side: on a layer 640 wide the box is 540 wide.
    auto* box = engine::make<engine::EditBox>(engine::Size{size.width - kBoxMargins, kBoxHeight},
                                              engine::NineSliceSprite::create("green_edit.png"));
    box->setPosition({size.width / 2, size.height * kBoxElevation});
    box->setInputMode(engine::EditBox::InputMode::Numeric);
    box->setDelegate(this);
    addChild(box);

    Layer::setTouchEnabled(true);
    // Agrees with showsStatistics_, which starts as false. Otherwise the first touch could ask for
    // the state that is already shown.
    engine::Director::shared().setShowsStatistics(false);
}

engine::Label* TestSelectScene::addEntry(const std::string& text, float y) {
    auto* label = engine::Label::create(text, "Marker Felt", kFontSize);
    label->setColor(kEntryColor);
    label->setPosition({getContentSize().width / 2, y});
    addChild(label);
    return label;
}

void TestSelectScene::onTouchEnded(const engine::Touch& touch) {
    if (!covers(*statisticsSwitch_, touch.location)) return;
    showsStatistics_ = !showsStatistics_;
    engine::Director::shared().setShowsStatistics(showsStatistics_);
    // The text names what the next touch will do, not the present state.
    statisticsSwitch_->setString(showsStatistics_ ? kHideStatistics : kShowStatistics);
}

// Null stands for a failed post as well as for an answer that does not decode. The log ends at the
// first zero byte of the answer, while the decoder gets all of its bytes.
engine::Sprite* TestSelectScene::getSprite(const std::string& url) {
    const auto answer = transfer::post(url);
    if (!answer) return nullptr;
    engine::logInfo("__%s", answer->c_str());
    auto image = engine::Image::decode(std::vector<std::uint8_t>(answer->begin(), answer->end()), url);
    return image ? engine::Sprite::create(engine::make<engine::Texture>(std::move(*image))) : nullptr;
}

engine::Scene* FastToGameScene::scene() {
    return GameUISetting::sceneOf(engine::make<FastToGameScene>());
}

engine::Scene* SampleScene::scene() {
    return GameUISetting::sceneOf(engine::make<SampleScene>());
}

void SampleScene::onEnter() {
    Layer::onEnter();
    auto* document = flash::FlashItem::createItemFromApp("country", "girft_friend.fl");
    document->setPosition(getContentSize().center());
    addChild(document);
    // Set before playing starts, so that the listener is in place for the first action.
    document->setSymbolActionListener(this);
    document->playWithCount(1);
}

void SampleScene::loadFinish(const std::string& url) {
    engine::logInfo("LoadFinish:%s", url.c_str());
}
