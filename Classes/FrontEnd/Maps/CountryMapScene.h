#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Texture.h"
#include "FrontEnd/Maps/MissionPanel.h"
#include "FrontEnd/Maps/NextCoutryScene.h"
#include "Screens/Shop/KeyPurchase.h"
#include "Server/Services/DailyServerClass.h"
#include "Server/Services/FriendServerClass.h"
#include "Server/Services/PlayerDressServerClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/TurnEggServerClass.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/Motion/ZQMove.h"

class GameAirline;
class GetFBPhotoShow;
class PanelKeyData;
class PointInfo;
class PopupTurnEgg3;
class TransationLoadindLayer;

/// The game's home screen: the stages of `PlaySetting::GameCountryID` on a map, and the way to every other
/// menu.
///
/// It is built off-screen, and shown once the stages' records and the key state have arrived. When
/// `GotoScene::NextAnimatePointID` names a stage that was just won, the aircraft flies on from there, if need
/// be to the next country.
class CountryMapScene : public HideCoverLayer,
                        public LockClass,
                        public PlayerRaceServerHandleDelg,
                        public PlayerServerHandleDelegate,
                        public PlayerDressServerHandleDelg,
                        public FriendServerHandleDelegate,
                        public DailyServerHandleDlg,
                        public TurnEggServerHandleDlg,
                        public NextCoutryDelegate,
                        public TutorialLayerDelegate {
public:
    class PointItem;

    /// How the aircraft gets from a stage to the one after it.
    enum class Transition { None = -1, NextCountry = 0, NextPoint = 1 };

    /// The part of the window in which the map can be dragged, and which its points layer always fills.
    static constexpr engine::Rect MapFrameRect{319 - 599 / 2.0F, 395 - 737 / 2.0F, 599, 737};

    static engine::Scene* scene();
    /// The very last stage counts as `NextCountry`.
    static Transition getTransitionsAnimationType(int pointID);
    /// The day's mission in words, with its count.
    static std::string getDailyContent(int missionID, int itemType, int itemID, int doneCount,
                                       int wantedCount);

    CountryMapScene();
    ~CountryMapScene() override;

    /// Null until the interface is loaded.
    flash::FlashItem* getMap() const { return map_; }
    /// Null while the player's stage lies in another country.
    flash::FlashItem* getAircraft() const { return aircraft_; }
    /// Null for a stage of another country.
    PointItem* getPointItem(int pointID) const;
    bool isShown() const { return isShown_; }
    bool isFlying() const { return flow_ == FLOW_TYPE::Flight; }

    /// Parks the aircraft at the stage, and centres the view on it.
    void setAircraftAtPoint(int pointID);
    void openIsNoKey() { keyPurchase_.offerShop(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The requests and their replies.
    void initPrexSendPackage() override;
    bool isPrexSendPackageOK() override { return awaitedRecords_.empty() && hasKeyState_; }
    void rec_GetPlayerRaceData(int pointID, const PlayerRaceData* record) override;
    void rec_GetPointFriendsInfo(int pointID, const std::vector<PointPlayerData>& friends) override;
    void rec_GetplayerAct(int kind, int keyCount, int pmoney, int secondsToNextKey) override;
    void rec_GetDayLoginDataOK(bool isReceived, int day, const std::vector<DayData>& days) override;
    void rec_getMyFriendsList(const std::vector<FriendBaseData>& friends,
                              const std::vector<int>& giftSentIDs) override;
    void rec_searchPlayerByRand(const std::vector<FriendBaseData>& players) override;
    void rec_addFriend(const FriendBaseData* newFriend) override;
    void rec_GiftList(std::int8_t mode, const std::vector<int>& friendIDs, int friendID) override;
    void rec_DailyData(int dailyState, int missionID, int itemType, int itemID, int doneCount,
                       int wantedCount, std::int8_t isPass) override;
    void rec_TurnEgg(int mode, int partType, const std::vector<std::int16_t>& partIDs,
                     const std::vector<float>& attrValues, std::int8_t moneyType, int cost, int getCount,
                     float rate1, float rate2) override;

    // Touches.
    using HideCoverLayer::touchedBegin;
    using HideCoverLayer::touchedEnd;
    using HideCoverLayer::touchedMove;
    bool touchedBegin(Node* node, const engine::Touch& touch) override;
    void touchedBegin(flash::MySpriteBatchNode* part) override;
    void touchedMove(flash::MySpriteBatchNode* part, engine::Point point) override;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;

    void dlgFunOfNextCountryPlayEnd() override;
    void dlgFuncOfFinishTutorial(int step) override;

private:
    enum class FLOW_TYPE { None = 0, Flight = 2, Tutorial = 3 };

    // Building and showing: CountryMapScene.cpp.
    void chooseCountry();
    void loadInterface();
    /// Reads the interface's documents, off the scene, so that entering only places them.
    void readInterfaceAhead();
    /// The document read ahead, or else a fresh one.
    flash::FlashItem* takeDocument(const std::string& folder, const std::string& file);
    static constexpr const char* kAircraftFile = "aircraft.fl";
    void loadMap();
    void loadPoints();
    void loadLines();
    void loadPanels();
    void setInterfaceVisible(bool visible);
    /// Once the interface is loaded and the replies are in. Only while the scene is on screen.
    void showWhenReady();
    void showMap();
    void setFlow(FLOW_TYPE flow);
    void setPointFriendItemFromDB(PointItem& item);
    bool isAircraftTakingOff() const;

    // Requests: CountryMapRequests.cpp.
    void collectPoints();

    // Taps and pop-ups: CountryMapButtons.cpp.
    bool pressButton(const std::string& name);
    void setSelectPointID(int pointID);
    void switchScene(int id);
    void openEventLobby();
    void openCalendar();
    void openCapsuleDraw();
    void openDailySlot();

    // The view and the aircraft: CountryMapCamera.cpp.
    bool isOnMap(const Node* node) const;
    void mapMoveSetup(engine::Point fingerWay);
    void mapMove(float seconds);
    void mapMoveBoundCheck();
    void centreMapOn(const Node& part);
    void callFuncUpdateSceneWithAircraft();
    bool aircraftFlyFromPoint(int pointID);
    void callFuncPlayAircraftDrop();
    void callFuncRemoveAircraftEffect(GameAirline& line);

    // The tutorial: CountryMapTutorial.cpp.
    void setUpTutorial();
    void setUpEventStep();
    void setUpMissionSteps();
    void setUpFirstSteps();

    // Before the items, so that their pictures leave its queue first.
    std::unique_ptr<GetFBPhotoShow> photoShow_;
    std::map<int, const PointInfo*> points_;  // by their number within the country
    std::vector<std::unique_ptr<PointItem>> pointItems_;
    std::vector<int> awaitedRecords_;
    int selectedPointID_ = 1;

    flash::FlashItem* map_ = nullptr;
    Node* pointsLayer_ = nullptr;
    flash::FlashItem* aircraft_ = nullptr;
    engine::Point aircraftRest_;  // where the plane stands beside its stage, from the aircraft's point
    flash::FlashItem* upperPanel_ = nullptr;
    flash::FlashItem* lowerPanel_ = nullptr;
    flash::FlashItem* worldButton_ = nullptr;
    // Documents read during the off-screen build, until the interface takes them.
    struct ReadAhead {
        std::string folder;
        std::string file;
        engine::Ref<flash::FlashItem> document;
    };
    std::vector<ReadAhead> readAhead_;
    // Pictures loaded with them, until the interface shows them.
    std::vector<engine::Ref<engine::Texture>> picturesAhead_;
    Node* blackBar_ = nullptr;
    TransationLoadindLayer* cover_;
    NextCoutryScene* countryChange_ = nullptr;
    zqLib::ZQPtr<PanelKeyData> keyPanel_;
    KeyPurchase keyPurchase_{*this, *this};
    zqLib::ZQPtr<PopupTurnEgg3> capsuleDraw_;  // made when it is first needed
    MissionPanel missionPanel_;
    zqLib::ZQMoveEaseIn mover_;

    engine::Point homePoint_;                     // where in the window the aircraft is kept
    std::optional<engine::Point> lastDragPoint_;  // empty until the finger first moves
    FLOW_TYPE flow_ = FLOW_TYPE::None;
    bool hasKeyState_ = false;
    bool isChangingCountry_ = false;
    bool isShown_ = false;
    bool isSwitching_ = false;
    bool wantsDailySlot_ = false;
};
