#pragma once

#include <vector>

#include "Toolkit/Tutorial/TutorialLayer.h"
#include "ZQLib/ZQPtr.h"

class PanelMyBaseData;

/// The base of the menu scenes: the common background, the top bar, and the wait for server data.
///
/// The top bar takes touches after `setMyDataPanelTouchedEnable`, and reports them to this layer, whose
/// `touchedEnd` offers each to `getMyDataPanel()->panelTouchedEnd` first.
class HideCoverLayer : public TutorialLayer {
public:
    static constexpr int kTopBarZOrder = 2;

    HideCoverLayer();
    ~HideCoverLayer() override;

    // The top bar.
    flash::FlashItem* getTopBar() const { return topBar_; }
    PanelMyBaseData* getMyDataPanel() const { return panel_; }
    engine::Sprite* getBackground() const { return background_; }
    void setMyDataPanelTouchedEnable(bool enabled);
    bool getIsCanToucnMyDataPanel() const { return topBarTakesTouches_; }
    void updateMoney();
    void setPCoin(int amount);
    void setGameCoin(int amount);

    /// Both look at the node and at all its ancestors.
    static void updateMoneyAncestorIsHideColverLayer(Node* node);
    static HideCoverLayer* getNearAncestorHideColverLayer(Node* node);

    // Covers. Children below a visible one are not drawn, but for the background and the top bar.
    void setTopNode(Node* node);
    void addChildTopAndHideConver(Node* node);
    Node* getTopNode() const { return lastCover_; }
    bool hasCoveringNodes() const;

    // The wait of a scene that is built off-screen, and shown when its replies have come.
    void startUpatePrexSendPackage();
    bool isPrexSendFinished() const { return prexSendFinished_; }
    /// Sends the requests.
    virtual void initPrexSendPackage() {}
    /// At every poll, before `isPrexSendPackageOK` is asked.
    virtual void updatePrexSendPackage(float /*dt*/) {}
    virtual bool isPrexSendPackageOK() { return true; }
    /// Builds what needed the replies, just before the scene is shown.
    virtual void finishPrexSendPackage() {}

    using TutorialLayer::touchedBegin;
    /// Also keeps touches from whatever lies under the top bar.
    bool touchedBegin(Node* node, const engine::Touch& touch) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(engine::Renderer& renderer) override;
    /// Whether a cover keeps the child from being drawn.
    bool isCovered(const Node* child) const;

private:
    void runUpdatePrexSendPackage(float dt);

    engine::WeakRef<Node> lastCover_;
    std::vector<engine::WeakRef<Node>> covers_;
    zqLib::ZQPtr<PanelMyBaseData> panel_;
    engine::Sprite* background_;
    flash::FlashItem* topBar_;
    bool topBarTakesTouches_ = false;
    bool prexSendFinished_ = false;
    engine::Ref<engine::Object> prexSendPoll_;  // owns the timer; null unless the wait is running
};
