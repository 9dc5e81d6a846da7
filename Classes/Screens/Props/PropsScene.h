#pragma once

#include <array>
#include <string>
#include <vector>

#include "Server/Services/DailyServerClass.h"
#include "Server/Services/ItemServerClass.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

class NumberLabel;
class PopupLoading;
class SpecialInfo;

namespace engine {
class Scene;
}

/// The props store, where the player picks the special pieces for the next race.
///
/// It spends nothing: the top bar only shows the stars that would remain. On `Start` the choice is in
/// `PlaySetting::MyUseToolIDs`, and the store stays, busy, while its lobby has the server charge for it.
class PropsScene : public TutorialLayer,
                   public LockClass,
                   public ItemServerHandleDelegate,
                   public DailyServerHandleDlg,
                   public TutorialLayerDelegate {
public:
    /// What the delegate is told. On `Cancel` the store removes itself.
    enum Selection : int { Cancel = 0, Start = 1 };

    /// Centred on its position, for a lobby's `addChildTopAndHideConver`.
    static PropsScene* createLayer(PopupSelectDlg* delegate);
    /// A scene of its own, whose close button goes back to the scene before.
    static engine::Scene* scene();

    /// The day's mission in words, with its count.
    static std::string getDailyContent(int missionID, int itemType, int itemID, int doneCount,
                                       int wantedCount);

    PropsScene(bool isLayer, PopupSelectDlg* delegate);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    using TutorialLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;

    void rec_DailyData(int dailyState, int missionID, int itemType, int itemID, int doneCount,
                       int wantedCount, std::int8_t isPass) override;
    void rec_BuyItem(const GM_Store* reply) override;
    void dlgFuncOfOpenTutorial(int step) override;

private:
    /// One slot of the shelf.
    struct Item {
        void set(flash::SymbolItem* slot, const SpecialInfo* prop);
        /// The label shows how many of them the player would have left.
        void setCount(int owned);
        void addCount(int more);
        void setSelect(bool on);
        bool contains(engine::Point point) const;

        const SpecialInfo* info = nullptr;  ///< null for an empty slot
        flash::SymbolItem* symbol = nullptr;
        NumberLabel* label = nullptr;
        int count = 0;
        bool selected = false;
    };

    static constexpr std::size_t kSlots = 8;

    void loadInterface();
    void initTeachUIDataSetting();
    void touchItem(std::size_t index);
    bool reservePrice(const SpecialInfo& prop);
    void setSelectIndex(std::size_t index, bool on);
    void showDetail(const SpecialInfo* prop);
    void guideToNextFreeProp();
    void start();
    void close();
    int getAnimateMoney() const;
    void updateMoney();
    void popDlgFunCommonClose(void* popup) { unLock(popup); }
    void popDlgFunShopClose(void* popup);

    flash::FlashItem* document_;
    std::array<Item, kSlots> items_;
    std::vector<const SpecialInfo*> chosen_;  // in the order chosen
    int pendingChange_ = 0;                   // minus the price of the chosen props that are not owned
    int shownChange_ = 0;                     // counts towards it
    bool isLayer_;
    zqLib::ZQPtr<PopupSelectDlg> delegate_;
    PopupLoading* loading_;
};
