#pragma once

#include <memory>
#include <vector>

#include "DataBase/Tutorial/GameTutorial.h"
#include "DataBase/Tutorial/TeachingServerHandleDlg.h"
#include "Engine/Base/Object.h"

/// The game's own tutorial: its steps and texts, its free props, and its reports to the server.
///
/// The data store holds the one instance.
class VontrelTutorial : public GameTutorialDlg, public engine::Object, public TeachingServerHandleDlg {
public:
    /// The ids under which screens show steps.
    enum Layer {
        LayerRace = 0,
        LayerMapMission = 1,
        LayerMapEvent = 2,
        LayerMap = 3,
        LayerPointLobby = 4,
        LayerGarage = 5,
        LayerCapsule = 6,
        LayerProps = 7,
        LayerWorld = 8,
        LayerEventLobby = 9,
        LayerPointResult = 10,
        LayerEventResult = 11,
        LayerCapsuleResult = 12,
        LayerStory = 13,
        LayerSlot = 14,
    };

    /// The stretches of the tutorial, in the order in which they are played.
    enum Group {
        GroupStory = 8,
        GroupDriving = 1,
        GroupCapsule = 2,
        GroupGarage = 3,
        GroupProps = 4,
        GroupWorld = 5,
        GroupMission = 9,
        GroupEvent = 6,
        GroupTicket = 7,
    };

    /// Starts the sequence at its first step.
    void initGameTutorials();
    GameTutorial* getGameTutorial() const { return sequence_.get(); }

    void dlgFuncOfWriteGameTutorialSteps(GameTutorial* tutorial) override;
    std::string dlgFuncOfGetTutorialText(int textID) override;
    void dlgFuncOfUpdateTutorialProgressToServer(int step) override;
    void rec_Teaching(int step, const std::vector<BaseItemSendData>& items) override;

    /// The props that the tutorial hands out for free: the first three special pieces.
    void initTutorialProps();
    void clearTutorialProps() { props_.clear(); }
    bool isInTutorialTools(int id) const;
    const std::vector<int>& getTutorialProps() const { return props_; }

private:
    std::unique_ptr<GameTutorial> sequence_;
    std::vector<int> props_;
};
