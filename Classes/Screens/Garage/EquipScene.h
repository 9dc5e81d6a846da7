#pragma once

#include <array>

#include "Game/GameScene/Cars/CarResManager.h"
#include "Screens/Garage/GaragePanels.h"
#include "Screens/Garage/OwnedParts.h"
#include "Screens/Garage/PanelEquipViewGroup.h"
#include "Server/Services/PlayerDressServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"

class Car;
class PopupLoading;
class PopupTurnEgg3;
class TransationLoadindLayer;

/// The garage, where the player chooses a tire, a body and a head.
///
/// A choice only dresses the car on show. It becomes the equipped set on leaving, once the server has agreed.
class EquipScene : public HideCoverLayer,
                   public flash::PlayListener,
                   public PlayerDressServerHandleDelg,
                   public PlayerServerHandleDelegate,
                   public TutorialLayerDelegate,
                   public LockClass {
public:
    enum Step { kStepOpenCapsules = 18, kStepPickTire = 22, kStepTerrainSign = 23, kStepLeave = 24 };

    static engine::Node* scene();
    static void clearServerDressData() { ownedParts::clear(); }

    EquipScene();
    ~EquipScene() override;

    // For the part lists.
    int getChosenID(int type) const { return chosen_.at(type); }
    /// A part that the player does not own is ignored.
    void equipCar(int type, int id);
    void updateSelectEquip(int type, int id);
    void initDressTableView(PanelEquipView* view);
    void setPage(int page);
    AnimationInfo* getCarPartByID(int type, int id, bool load) {
        return partCache_.getCarPartByID(type, id, load);
    }
    int clearOverResources(bool head, bool body, bool tire, bool special, int limit) {
        return partCache_.clearOverResources(head, body, tire, special, limit);
    }
    int clearOverResources(int type, int limit) { return partCache_.clearOverResources(type, limit); }
    /// The data store's records. Null for an unknown type or id.
    static PanelEquipView::List* getDressDataVecByType(int type);
    static PlayerDressData* getDressData(int type, int id);
    /// The table row of a part, whether or not the player owns it. Null for an unknown type or id.
    static const DressInfo* getCarByID(int type, int id);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    using HideCoverLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;
    void finalEnd(flash::MySpriteBatchNode* timeline) override;
    void rec_GetPlayerAllDressData(const std::vector<PlayerDressData>& dresses) override;
    void rec_EquipUpdate(int headID, int bodyID, int tireID) override;
    void dlgFuncOfOpenTutorial(int step) override;
    void dlgFuncOfFinishTutorial(int step) override;

private:
    void loadInterface();
    void showInterface();
    void initMyBaseData();
    void setUpTutorial();
    void showList(int type);
    void updateCar();
    void openCapsuleDraw();
    void popDlgFunTurnEggResult(void* sender, int report);
    void popDlgFunCommonClose(void* popup) { unLock(popup); }
    void popDlgFunCommonSelect(void* popup, int /*selection*/) { unLock(popup); }
    // For a not-enough-money box: yes has been to the shop, so the top bar shows what it brought.
    void popDlgFunNoMoney_OK(void* popup);
    void popDlgFunNoMoney_Cancel(void* popup) { unLock(popup); }
    void sendEquipRequest();
    void turnScene();

    flash::FlashItem* document_;
    CarResManager partCache_;
    PanelEquipViewGroup lists_;
    ComparisonRows comparison_;
    SelectedPartPanel selectedPart_;
    TransationLoadindLayer* cover_;
    PopupTurnEgg3* capsuleDraw_;
    PopupLoading* loading_;
    engine::Ref<Car> car_;
    engine::WeakRef<flash::MyTableView> table_;

    std::array<flash::SymbolItem*, 3> pageDots_{};
    engine::Point dotsCentre_;
    float dotSpacing_ = 0;

    ownedParts::Set chosen_;
    int lastFinishedStep_ = -1;
    bool shown_ = false;
    bool leaving_ = false;
};
