/*
 * Switches scenes by number and keeps the way back. `gotoScene` clears stale hand-over values,
 * records the change, detaches the service listeners and has the maker table build the target. A
 * finished scene fades in at once, while a bare layer is wrapped in a scene and held off-screen as
 * it sends its requests. `gotoPrexScene` does the same with the number on top of the stack.
 */
#include "FrontEnd/GotoScene.h"

#include <algorithm>
#include <array>

#include "Engine/App/Director.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/SceneTable.h"
#include "Server/Services/BaseServerHandle.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "flash/FlashItem.h"

// Never destroyed: a scene must not outlive the engine's own statics.
zqLib::ZQPtr<engine::Scene>& GotoScene::gPrexSendLoadScene = *new zqLib::ZQPtr<engine::Scene>;

namespace {

bool isSceneId(int id) {
    using enum GotoScene::Id;
    // The numbers have gaps, such as 2 to 5, so a range check would let wrong ones through.
    constexpr std::array kIds{Login,  Title,      Race,     EventLobby, PointLobby, Props,
                              Garage, CountryMap, WorldMap, Story,      Update};
    return std::ranges::count(kIds, id) > 0;
}

std::map<int, GotoScene::Maker>& makers() {
    static auto table = makeSceneTable();
    return table;
}

void prepareOffScreen(HideCoverLayer& layer) {
    if (engine::Scene* running = engine::Director::shared().runningScene()) {
        PopupLoading* indicator = PopupLoading::create(running);
        indicator->blockTouches();
        indicator->start();
    }
    // A scene still in preparation is let go first, so after two quick switches just the later one
    // is held.
    GotoScene::dropPrexSendScene();
    GotoScene::gPrexSendLoadScene = GameUISetting::sceneOf(&layer);
    layer.startUpatePrexSendPackage();
}

}  // namespace

void GotoScene::gotoScene(int id) {
    resetHandOver(id);
    if (!isSceneId(id)) return;
    replaceScene(id);
    show(id);
}

void GotoScene::gotoPrexScene() {
    if (gPrexSceneTagStack.empty()) return;
    const int id = gPrexSceneTagStack.back();
    // The scene being left is not pushed. From Title to Garage the stack is [1]; going back
    // empties it and makes 1 current.
    gPrexSceneTagStack.pop_back();
    resetHandOver(id);
    gNowSceneTag = id;
    BaseServerHandle::resetAllServerHandleDelegate();
    show(id);
}

void GotoScene::replaceScene(int id) {
    gPrexSceneTagStack.push_back(std::exchange(gNowSceneTag, id));
    // This must come before `show`, because the next scene may register its own listeners while it
    // is being made.
    BaseServerHandle::resetAllServerHandleDelegate();
}

void GotoScene::resetHandOver(int id) {
    // The event lobby keeps the three values, the point lobby keeps just `isDirectShowTool`, and
    // other numbers clear them.
    if (id == EventLobby) return;
    PVPError = kNone;
    DefualtPVPType = kNone;
    if (id != PointLobby) isDirectShowTool = false;
}

void GotoScene::show(int id) {
    const auto maker = makers().find(id);
    engine::Node* made = maker == makers().end() ? nullptr : maker->second();
    // A cast of null gives null, so a missing maker and a maker that returns null both end at the
    // warning.
    if (auto* scene = dynamic_cast<engine::Scene*>(made))
        engine::Director::shared().replaceScene(scene, kFadeSeconds);
    else if (auto* layer = dynamic_cast<HideCoverLayer*>(made))
        prepareOffScreen(*layer);
    else
        engine::logWarning("No scene could be made for id %d", id);
}

void GotoScene::setMaker(Id id, Maker maker) {
    makers()[id] = std::move(maker);
}

void GotoScene::dropPrexSendScene() {
    // The global is emptied first, and the local reference holds the scene until its cleanup is
    // done.
    const auto scene = std::exchange(gPrexSendLoadScene, nullptr);
    if (!scene) return;
    // Timelines hold their listeners, which are their own ancestors, until they exit; these never entered.
    for (auto* document : flash::nodesOf<flash::FlashItem>(*scene))
        document->setSymbolActionListener(nullptr);
    for (auto* timeline : flash::nodesOf<flash::MySpriteBatchNode>(*scene))
        timeline->setPlayListener(nullptr);
    scene->cleanup();
}
