// How the country map is built and shown.
#include "FrontEnd/Maps/CountryMapScene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "DataBase/DataBase.h"
#include "DataBase/GameDefine.h"
#include "Engine/App/MessageBox.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/FreedMemory.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Text/Label.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Maps/GameAirline.h"
#include "FrontEnd/Maps/MapCommon.h"
#include "FrontEnd/Maps/MapPointItem.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Game/GameScene/PlaySetting.h"
#include "Platform/Social/GetFBPhotoShow.h"
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/TopBar/PanelKeyData.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Records/PlayerData.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/Lookup.h"
#include "flash/TextItem.h"

using engine::Point;
using flash::FlashItem;

namespace {
constexpr float kDesignHeight = 960;
constexpr float kUpperPanelGap = 10;
constexpr float kLowerPanelGap = 25;
constexpr engine::ColorAlpha kSand{255, 217, 120, 255};

// The pictures that the interface puts on its documents as it is built: the black bar, the captions of the
// lower panel, the flight lines' dots and the digits of the stages and the keys.
const char* const kBlackBar = "image/map_black.png";
// The order counts: `loadPanels` picks these by index, 0 for `gopoint`, 1 for `turnegg` and 2 for
// `btn_car`.
constexpr std::array kCaptions{"btn/event_push.png", "btn/eggshop_push.png", "btn/arsenal_push_top.png"};
constexpr std::array kPicturesOfParts{"image/line_point.png", "image/country_number.png", "image/keynum.png"};

// The sand lies behind the map, the panels lie over it, and the raised top bar lies over the
// panels.
constexpr int kSandZOrder = -1;
constexpr int kPanelZOrder = 2;
constexpr int kRaisedTopBarZOrder = 3;

bool hasStages(int country) {
    return std::ranges::any_of(DataBase::share()->pointTable,
                               [country](const auto& row) { return row.second.getCountryID() == country; });
}

int starsAt(int pointID) {
    const auto* cache = DataBase::share()->getPointPlayerRaceDatas(pointID);
    // Stars belong to stages the player has got past. With the player at stage 7, stage 6 shows
    // its stored stars, while 7 and 8 show none even if a record is cached.
    if (!cache || cache->datas.empty() || pointID >= DataBase::share()->getPointID()) return 0;
    return cache->datas.front()->star;
}
}  // namespace

engine::Scene* CountryMapScene::scene() {
    return GameUISetting::sceneOf(engine::make<CountryMapScene>());
}

CountryMapScene::Transition CountryMapScene::getTransitionsAnimationType(int pointID) {
    const DataBase& store = *DataBase::share();
    if (pointID <= 0) return Transition::None;
    // Asked before the look-up of the following stage, because the very last one has none and
    // would come out as `None`.
    if (pointID == store.getEndPointID()) return Transition::NextCountry;

    const PointInfo* from = store.getPointInfo(pointID);
    const PointInfo* to = store.getPointInfo(pointID + 1);
    if (!from || !to) return Transition::None;
    // If stages 20 and 21 lie in different countries, 20 gives `NextCountry`; if 21 and 22 share
    // one, 21 gives `NextPoint`.
    return from->getCountryID() == to->getCountryID() ? Transition::NextPoint : Transition::NextCountry;
}

CountryMapScene::CountryMapScene()
    : photoShow_(std::make_unique<GetFBPhotoShow>(this)),
      cover_(TransationLoadindLayer::createAddToNode(this, TransationLoadindLayer::kZOrder)),
      keyPanel_(engine::make<PanelKeyData>()) {
    // Lowered until `rec_GiftList` stores a new list of friends for this visit.
    DataBase::share()->isCanSendKeyLoaded = false;
    mover_.setEaseScale(maps::kDragShare);
    // Must come before the requests and the reading ahead, which both go by
    // `PlaySetting::GameCountryID`.
    chooseCountry();
    cover_->close();
    engine::Audio::shared().playMusic("sound/gamelevel.mp3");
}

CountryMapScene::~CountryMapScene() = default;

// Settles which country this scene shows, by writing `PlaySetting`. A win that leads abroad moves
// on to the following stage's country; otherwise the present country stays, unless it has no
// stages.
void CountryMapScene::chooseCountry() {
    const DataBase& store = *DataBase::share();
    const auto moveTo = [](const PointInfo* stage) {
        if (!stage) return;
        PlaySetting::GameCountryID = stage->getCountryID();
        PlaySetting::GameDataInfoID = stage->getID();
    };

    const int won = GotoScene::NextAnimatePointID;
    if (getTransitionsAnimationType(won) == Transition::NextCountry) {
        // After the very last stage there is nowhere to fly to, and the player stays.
        isChangingCountry_ = won < store.getEndPointID();
        // With 60 as the last stage, winning 20 at a border moves to the country of 21 and starts
        // the change. Winning 60 starts none, and the stage ID is cleared below so that no flight
        // is tried later.
        moveTo(store.getSafePointInfoByID(won + 1));
        if (!isChangingCountry_) GotoScene::NextAnimatePointID = GotoScene::kNone;
    }
    // A country without stages would give an empty map, so the one with the player's current stage
    // is taken instead.
    if (!hasStages(PlaySetting::GameCountryID)) moveTo(store.getSafePointInfoByID(store.getPointID()));
}

CountryMapScene::PointItem* CountryMapScene::getPointItem(int pointID) const {
    const auto found = std::ranges::find(pointItems_, pointID, &PointItem::getID);
    return found == pointItems_.end() ? nullptr : found->get();
}

void CountryMapScene::onEnter() {
    HideCoverLayer::onEnter();
    scheduleUpdate();
    // The scene can enter more than once. The interface is built the first time only, and not
    // while the country change is still playing.
    if (!map_ && !countryChange_) {
        if (isChangingCountry_) {
            getBackground()->setVisible(false);
            countryChange_ = engine::make<NextCoutryScene>();
            addChild(countryChange_);
            // `GameCountryID` already names the new country, so one less is passed: on arrival in
            // 3 the animation gets 2.
            countryChange_->play(this, PlaySetting::GameCountryID - 1);
        } else {
            loadInterface();
        }
    }
    // Waiting for the next update would show one frame without the map.
    showWhenReady();
    // The race's result asked for the capsule draw; it opens over the map while the map gets ready.
    if (std::exchange(DataBase::share()->turnEggOnMapEnter, 0) == 1) openCapsuleDraw();
}

void CountryMapScene::onExit() {
    DailyServerClass::singleton()->removeDelegate(this);
    unscheduleUpdate();
    HideCoverLayer::onExit();
}

void CountryMapScene::dlgFunOfNextCountryPlayEnd() {
    // A repeated call finds the pointer empty and does nothing, so the interface is not loaded
    // twice.
    if (!countryChange_) return;
    std::exchange(countryChange_, nullptr)->removeFromParent();
    isChangingCountry_ = false;
    // The journey has been shown. With the ID cleared, `showMap` gets `None` as the transition and
    // goes on to the tutorial instead of a flight.
    GotoScene::NextAnimatePointID = GotoScene::kNone;
    loadInterface();
    showWhenReady();
}

void CountryMapScene::loadInterface() {
    cover_->play();
    const engine::Size screen = getContentSize();
    homePoint_ = {screen.width / 2, kDesignHeight - screen.height / 2};

    // The order is fixed: the stages are symbols of the map, and the lines join the sorted stages
    // and are added to the map.
    loadMap();
    loadPoints();
    loadLines();
    loadPanels();
    // In this order the buttons are asked about a touch before the map under them.
    for (FlashItem* document : {map_, upperPanel_, lowerPanel_, worldButton_}) {
        document->setSymbolActionListener(this);
        addLockSymbleItemAction(document, this);
    }
    // Built but hidden until `showMap`, as the replies may still be on their way.
    setInterfaceVisible(false);
    // The interface holds those it shows.
    picturesAhead_.clear();
}

void CountryMapScene::readInterfaceAhead() {
    // Room for the map's pictures, which come while the old scene still shows: the pictures that nothing
    // shows any more, and the pages that the heap keeps free, go first.
    engine::TextureCache::shared().removeUnused();
    engine::returnFreedMemory();
    // The larger pictures of these, the map's own among them, come to the card a band at a time.
    const engine::TextureCache::AheadOfUse ahead;
    // Must be spelled as in `loadMap`. `takeDocument` compares folder and file, and on a mismatch
    // it would read the map a second time.
    const std::string map = "country_map_" + std::to_string(PlaySetting::GameCountryID) + ".fl";
    for (const auto& [folder, file] : {std::pair<std::string, std::string>{"country", map},
                                       {"gui", "iq_map_up.fl"},
                                       {"gui", "iq_map_down.fl"},
                                       {"country", "world_button.fl"},
                                       {"country", kAircraftFile}}) {
        FlashItem* document = FlashItem::createItemFromApp(folder, file);
        // A document that could not be read is left out, and `takeDocument` then tries to create
        // it when the interface is built.
        if (!document) continue;
        readAhead_.push_back({folder, file, engine::Ref<FlashItem>(document)});
        engine::Label::paintAllAhead(*document);
    }
    std::vector<std::string> pictures{kBlackBar};
    for (const char* caption : kCaptions)
        pictures.push_back(GameDefine::getWordPath(caption));
    pictures.insert(pictures.end(), kPicturesOfParts.begin(), kPicturesOfParts.end());
    for (const std::string& picture : pictures) {
        if (engine::Texture* texture = engine::TextureCache::shared().load(picture))
            picturesAhead_.emplace_back(texture);
    }
    // The top bar was filled as the scene was made, and shows the same when it comes.
    engine::Label::paintAllAhead(*getTopBar());
}

FlashItem* CountryMapScene::takeDocument(const std::string& folder, const std::string& file) {
    const auto found = std::ranges::find_if(
        readAhead_, [&](const ReadAhead& read) { return read.folder == folder && read.file == file; });
    if (found == readAhead_.end()) return FlashItem::createItemFromApp(folder, file);
    // Autoreleased, as a fresh one would be.
    FlashItem* document = found->document.get();
    // Taken before the `erase` below, which drops the list's own reference and could otherwise
    // free the document. The caller has to add it to a node, or retain it, before the autorelease
    // pool is drained.
    document->retain();
    document->autorelease();
    readAhead_.erase(found);
    return document;
}

void CountryMapScene::loadMap() {
    const std::string country = std::to_string(PlaySetting::GameCountryID);
    addChild(maps::createBackdrop(kSand, getContentSize()), kSandZOrder);
    map_ = takeDocument("country", "country_map_" + country + ".fl");
    map_->stopAll(false);
    addChild(map_);
    pointsLayer_ = map_->findSymbol("points" + country);
    if (const Node* name = map_->findTextItem("countryname")) centreMapOn(*name);
}

void CountryMapScene::loadPoints() {
    const int current = DataBase::share()->getPointID();
    for (const auto& [number, stage] : points_) {
        flash::SymbolItem* symbol = map_->findSymbol("point" + std::to_string(number));
        // The stage is skipped after the message and gets no item, so `getPointItem` returns null
        // for it and `loadLines` joins its neighbours directly.
        if (!symbol) {
            engine::showMessageBox("國家關卡資料與圖形不符", "資料檔有誤");
            continue;
        }
        PointItem& item = *pointItems_.emplace_back(std::make_unique<PointItem>(*symbol, *stage));
        // With the current stage at 7, stage 6 is open, 7 is selected and 8 is locked.
        if (item.getID() == current)
            item.setSelect(PointItem::SelectType::Selected);
        else
            item.setSelect(item.getID() < current ? PointItem::SelectType::Open
                                                  : PointItem::SelectType::Locked);
    }
    // `points_` is ordered by number within the country, but the lines follow the IDs. Only the
    // owning pointers move, so references to the items stay valid.
    std::ranges::sort(pointItems_, {}, &PointItem::getID);
}

void CountryMapScene::loadLines() {
    // Starts at the second item, so n stages get n - 1 lines, and a map with one stage or none
    // gets no line.
    for (std::size_t next = 1; next < pointItems_.size(); ++next) {
        PointItem& from = *pointItems_[next - 1];
        PointItem& to = *pointItems_[next];
        const Point start = from.getSymbol().getWorldPosition();
        const Point end = to.getSymbol().getWorldPosition();

        from.nextLine = GameAirline::create();
        from.nextLine->initLintWithStartToEnd(start, end);
        // A line shows once the stage it leads to is reached: with the player at 7, the line from
        // 6 to 7 is visible and the one from 7 to 8 is hidden.
        from.nextLine->setVisible(to.getSelect() != PointItem::SelectType::Locked);
        map_->addChild(from.nextLine, pointsLayer_ ? pointsLayer_->getZOrder() + 1 : 0, from.getID());
        // The line sits at the midpoint of its stages: from (100, 200) to (300, 260) it is placed
        // at (200, 230).
        CommonFunc::setWorldPosition(from.nextLine, (start + end) / 2);
        to.previousLine = from.nextLine;

        // A map may have the route drawn in, to guide its artist.
        const flash::OptionalLookup optional;
        // The name is made of stage IDs, such as `p6to7`, while the symbols in `loadPoints` go by
        // the number within the country.
        parts::setShown(map_, "p" + std::to_string(from.getID()) + "to" + std::to_string(to.getID()), false);
    }
}

void CountryMapScene::loadPanels() {
    const float middle = getContentSize().width / 2;
    // The lower edge of a window centred on the design height: a height of 960 gives 0, and 1136
    // gives -88.
    const float bottom = (kDesignHeight - getContentSize().height) / 2;
    const auto halfHeight = [](const Node* node) { return node->getContentSize().height / 2; };
    const auto load = [this](const char* folder, const char* file, int zOrder) {
        FlashItem* document = takeDocument(folder, file);
        document->stopAll(false);
        addChild(document, zOrder);
        return document;
    };

    blackBar_ = engine::Sprite::create(kBlackBar);
    blackBar_->setPosition(middle, bottom + halfHeight(blackBar_));
    addChild(blackBar_);

    upperPanel_ = load("gui", "iq_map_up.fl", kPanelZOrder);
    const float underTopBar = getTopBar()->getPositionY() - halfHeight(getTopBar());
    // With the top bar's lower edge at 900 and a panel 100 high, the panel's centre comes to 900 -
    // 50 - 10 = 840.
    upperPanel_->setPosition(middle, underTopBar - halfHeight(upperPanel_) - kUpperPanelGap);
    keyPanel_->load(upperPanel_);

    lowerPanel_ = load("gui", "iq_map_down.fl", kPanelZOrder);
    lowerPanel_->setPosition(middle, bottom + halfHeight(lowerPanel_) + kLowerPanelGap);
    for (const char* glitter : {"backlit", "brilliant"}) {
        if (flash::SymbolItem* symbol = lowerPanel_->findSymbol(glitter)) symbol->playAll();
    }
    for (const auto& [button, caption] :
         {std::pair{"gopoint", kCaptions[0]}, {"turnegg", kCaptions[1]}, {"btn_car", kCaptions[2]}})
        parts::putWords(lowerPanel_->findSymbol(button), "btn_title_pos", caption);

    worldButton_ = load("country", "world_button.fl", 0);
    // Centred on the black bar, which therefore has to be placed first.
    worldButton_->setPosition(blackBar_->getPosition());
    missionPanel_.load(worldButton_->findSymbol("Mission"));
    parts::setShown(worldButton_, "gf", DataBase::share()->inviteFlag);

    getTopBar()->setZOrder(kRaisedTopBarZOrder);
}

// All five nodes must exist, so this can be called only after `loadMap` and `loadPanels`.
void CountryMapScene::setInterfaceVisible(bool visible) {
    for (Node* node : std::initializer_list<Node*>{map_, upperPanel_, lowerPanel_, worldButton_, blackBar_})
        node->setVisible(visible);
}

void CountryMapScene::showWhenReady() {
    // Called on entering, after a country change and on every update, so it must be harmless to
    // repeat: `isShown_` lets `showMap` run just once.
    if (map_ && !isShown_ && isPrexSendPackageOK()) showMap();
}

void CountryMapScene::showMap() {
    DataBase& store = *DataBase::share();
    isShown_ = true;
    setMyDataPanelTouchedEnable(true);
    // Set before the loop, since `setPointFriendItemFromDB` puts the player's own picture on the
    // selected stage.
    selectedPointID_ = store.getSafePointID(store.getPointID());
    for (const auto& item : pointItems_) {
        item->setStars(starsAt(item->getID()));
        setPointFriendItemFromDB(*item);
    }
    getMyDataPanel()->updateAll();
    keyPanel_->updateKey();
    cover_->close();
    setInterfaceVisible(true);
    getBackground()->setVisible(false);

    setAircraftAtPoint(selectedPointID_);
    // Only a win whose next stage is on the same map leads to a flight; no win at all goes
    // straight to the tutorial.
    const bool fliesOn = getTransitionsAnimationType(GotoScene::NextAnimatePointID) == Transition::NextPoint;
    setFlow(fliesOn ? FLOW_TYPE::Flight : FLOW_TYPE::Tutorial);
}

void CountryMapScene::setFlow(FLOW_TYPE flow) {
    // The tutorial is set up by `update`, and also when the flight's stages are not on this map.
    const bool cannotFly = flow == FLOW_TYPE::Flight && !aircraftFlyFromPoint(GotoScene::NextAnimatePointID);
    // Assigned after the attempt to take off, so `isFlying` still gives the earlier answer while
    // `aircraftFlyFromPoint` runs.
    flow_ = cannotFly ? FLOW_TYPE::Tutorial : flow;
}

void CountryMapScene::setPointFriendItemFromDB(PointItem& item) {
    DataBase& store = *DataBase::share();
    // Emptied first because a stage can be filled again when a later reply arrives, and its
    // pictures would otherwise appear twice.
    item.clearFriends();
    if (const PlayerData* player = store.getPlayerData(); player && item.getID() == selectedPointID_) {
        PointPlayerData self;
        self.uid = player->uid;
        self.accountType = player->accountType;
        self.fbID = player->fbID;
        item.addFriend(*photoShow_, self);
    }
    if (const auto* cache = store.getPointPlayerDatas(item.getID())) {
        for (const PointPlayerData* other : cache->datas)
            item.addFriend(*photoShow_, *other);
    }
}

bool CountryMapScene::isAircraftTakingOff() const {
    // The aircraft is looked at only during a flight, as it can be null at other times.
    const flash::SymbolItem* takeOff = isFlying() ? aircraft_->findSymbol("fly") : nullptr;
    return takeOff && takeOff->isPlay();
}

void CountryMapScene::update(float dt) {
    // Runs before the map is shown as well, so the key timer does not stand still while replies
    // are awaited.
    keyPanel_->updateKeyWithServer(PlayerServerClass::singleton(), dt);
    showWhenReady();
    if (!isShown_) return;

    getBackground()->setVisible(isCovered(map_));
    // What opens by itself waits for its turn, so that nothing lands on top of an open pop-up.
    if (isLock() || isSwitching_) return;
    // The daily slot goes before the tutorial. While it waits for the take-off to end, the
    // tutorial waits too.
    if (wantsDailySlot_) {
        if (!isAircraftTakingOff()) openDailySlot();
    } else if (flow_ == FLOW_TYPE::Tutorial) {
        // Cleared before the call, so that the tutorial is set up once and a flow chosen during
        // the set-up is not overwritten.
        flow_ = FLOW_TYPE::None;
        setUpTutorial();
    }
}
