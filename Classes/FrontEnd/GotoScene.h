#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "ZQLib/ZQPtr.h"

/// The scene switch: every change of screen goes through it, by the scene's number.
///
/// It also holds what one screen hands over to the next.
class GotoScene {
public:
    enum Id : int {
        Login = 0,
        Title = 1,
        Race = 6,
        EventLobby = 9,
        PointLobby = 10,
        Props = 11,
        Garage = 12,
        CountryMap = 13,
        WorldMap = 14,
        Story = 15,
        Update = 16,
    };

    static constexpr int kNone = -1;
    static constexpr float kFadeSeconds = 0.5F;

    /// Gives a scene, which fades in. Or it gives a bare `HideCoverLayer`, which is prepared off-screen and
    /// shown when its replies have come; the old scene takes no touches meanwhile.
    using Maker = std::function<engine::Node*()>;

    /// A number that is no `Id` only resets the hand-over values.
    static void gotoScene(int id);
    /// Back to the scene before this one, if there was any.
    static void gotoPrexScene();
    /// Records the change, and has the services forget the listeners of the scene being left.
    static void replaceScene(int id);

    /// Has the id lead to another scene than its own.
    static void setMaker(Id id, Maker maker);
    /// Lets go of the scene that is being prepared, if any.
    static void dropPrexSendScene();

    static inline int gNowSceneTag = Title;
    /// The scenes that were left, the latest last.
    static inline std::vector<int> gPrexSceneTagStack;
    /// The scene that is being prepared off-screen.
    static zqLib::ZQPtr<engine::Scene>& gPrexSendLoadScene;

    /// Race again: the lobby opens the props store at once. Kept only on the way to a lobby.
    static inline bool isDirectShowTool = false;
    /// The item that the player lacks for another event race. Kept only on the way to the event lobby.
    static inline int PVPError = kNone;
    /// The ticket kind whose race the event lobby opens at. Kept only on the way there.
    static inline int DefualtPVPType = kNone;
    /// The race that the event lobby opens at; the lobby resets it.
    static inline int prePVPRaceID = kNone;
    /// The stage from which the country map flies on; the map resets it.
    static inline int NextAnimatePointID = kNone;

private:
    static void resetHandOver(int id);
    static void show(int id);
};
