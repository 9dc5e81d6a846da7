/*
 * Drives the data update from a repeating timer. Until the loader is complete, a step advances it,
 * reads its state and moves the bar and the counter to match. Completion is only noted in the step
 * that sees it and acted on in the next, so the full bar stays up for one interval before the
 * log-in. A failure leaves for the title in the same step. Both ways out cancel the timer before
 * they change the scene.
 */
#include "FrontEnd/Update/LoadScene.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/Director.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/Settings.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Render/TextureCache.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "Platform/Device/PowerUtility.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"
#include "flash/TextItem.h"

using namespace engine;

namespace {

constexpr const char* kStep = "step";
constexpr float kStepSeconds = 0.8F;
constexpr int kUpdatingText = 56;
constexpr int kWhole = 100;
constexpr int kLastBarFrame = 99;
constexpr int kTemporaryArchives = 20;
constexpr int kShadeTag = 11;
constexpr ColorAlpha kShade{0, 0, 0, 125};

/// Friends change their pictures, so the downloaded ones are kept for a few hours only.
void clearFriendPicturesWhenDue() {
    constexpr int kHoursKept = 2;
    const std::string stampPath = files::writableDirectory() + "FBImageSystem.res";
    flash::IFStream lastStamp;
    // A missing or unreadable stamp skips the age test, so the pictures are cleared and a new
    // stamp is written.
    if (int clearedAt = 0; lastStamp.openFile(stampPath) && lastStamp >> clearedAt) {
        const int elapsed = CommonFunc::millisecondsSince(clearedAt);
        // A negative elapsed time counts as due, so a stamp that seems to lie in the future cannot
        // keep the pictures.
        if (elapsed >= 0 && CommonFunc::getTimeWithType(CommonFunc::Hours, elapsed) <= kHoursKept) return;
    }
    ThreadLoader::deletePathRelateFromWritablePath("_TmpFBImg_");
    // Lost in a power cut, it only means clearing them once more; the scene should not wait for the disk.
    flash::OFStream stamp;
    if (stamp.openFile(stampPath, std::ios::out | std::ios::trunc | std::ios::binary,
                       files::Durability::Crash))
        stamp << CommonFunc::getSystemTime();
}

void deleteTemporaryArchives() {
    for (int number = 0; number < kTemporaryArchives; ++number)
        ThreadLoader::deletePathRelateFromWritablePath(ThreadLoadTask::temporaryArchiveName(number));
}

void setText(flash::TextItem* field, const std::string& text) {
    if (field) field->setString(text);
}

}  // namespace

// The language plus 1 is the same numbering that `updateAddresses::package` takes.
LoadScene::LoadScene() : loader_(make<GameDataLoader>(static_cast<int>(GameDefine::OnUseLanguage) + 1)) {
    clearFriendPicturesWhenDue();
}

void LoadScene::node_enter() {
    auto* cover = flash::FlashItem::createItemFromApp("update", "login_top.fl");
    const Size window = Director::shared().designSize();
    cover->setPosition(window.width / 2, window.height / 2);
    addChild(cover);
    cover->playWithCount(1);

    bar_ = cover->findSymbol("bar");
    if (bar_) {
        // The bar must stand still, because `setLoadProgres` picks its frame by hand. Only the car
        // inside it is set going again.
        bar_->stopAll(true);
        if (auto* car = bar_->findSymbolItem("car1", false)) car->play();
    }
    counter_ = cover->findTextItem("schedule", false);
    setText(counter_, "");
    setText(cover->findTextItem("info"), "");
    setText(cover->findTextItem("update_text"), LanguageTextReader::share()->getInfo(kUpdatingText));

    schedule(kStep, kStepSeconds, [this](float dt) { step(dt); });
    PowerUtility::setAvoidSleep(true);
}

void LoadScene::node_exit() {
    // Also when the scene is left without finishing, as the connection watchdog's box leaves it.
    PowerUtility::setAvoidSleep(false);
    // Both point into the cover's tree and are not owned. Once they are null, a late
    // `setLoadProgres` skips the bar and the text.
    bar_ = nullptr;
    counter_ = nullptr;
    TextureCache::shared().removeUnused();
}

void LoadScene::step(float dt) {
    if (done_) {
        // New data may bring new adverts under the ids of old ones.
        if (downloadShown_) DataBase::clearThreeDayHideADIDs();
        logInfo("goto LoginScene !!!");
        nextScene();
        return;
    }
    // `exchange` gives back the old value, so this runs in the first step only. It comes ahead of
    // the loader's update so that it cannot remove archives which later updates write.
    if (!std::exchange(hasStepped_, true)) deleteTemporaryArchives();
    loader_->update(dt);

    using enum GameDataLoader::State;
    // The version check and the file tables hold the bar at 0, while `GameVersion` and `Folders`
    // leave it as it was.
    switch (loader_->getState()) {
        case DataVersion:
        case FileTables: setLoadProgres(0); break;
        case Download:
            setLoadProgres(loader_->getProgress());
            downloadShown_ = true;
            break;
        case Complete:
            setLoadProgres(kWhole);
            done_ = true;
            break;
        case Failed: errorOutScene(); break;
        case GameVersion:
        case Folders: break;
    }
}

void LoadScene::setLoadProgres(int progress) {
    progress = std::clamp(progress, 0, kWhole);
    // Progress runs to 100 but the frame stops at 99, so 99 and 100 look the same on the bar.
    if (bar_) bar_->setFrame(std::min(progress, kLastBarFrame));
    // The count is derived from the percentage and rounded down: 7 files at 50 give 350 / 100,
    // shown as "3/7". With a total of 0 the counter keeps its text, which starts out empty.
    if (const int total = loader_->getTotalFiles(); total > 0)
        setText(counter_, std::to_string(total * progress / kWhole) + '/' + std::to_string(total));
}

void LoadScene::stopWorking() {
    unschedule(kStep);
    PowerUtility::setAvoidSleep(false);
}

void LoadScene::nextScene() {
    // Copied before the scene changes, so the log-in starts with the version that is now
    // installed.
    DataBase::share()->dataVersion = Settings::shared().getString(GameDataLoader::kInstalledVersionKey);
    stopWorking();
    GotoScene::gotoScene(GotoScene::Login);
}

void LoadScene::errorOutScene() {
    stopWorking();
    Director::shared().replaceScene(TitleScene::scene(), GotoScene::kFadeSeconds);
}

void LoadScene::searchWritableDirectoryFirst() {
    std::vector<std::string> paths = files::searchPaths();
    // The front place makes a file there win over one of the same name further down the list.
    paths.insert(paths.begin(), files::writableDirectory());
    files::setSearchPaths(paths);
}

void LoadScene::addShade() {
    // No pointer to the layer is kept; the tag is how `removeShade` finds it.
    addChild(make<ColorLayer>(kShade), 0, kShadeTag);
}

void LoadScene::removeShade() {
    removeChildByTag(kShadeTag);
}
