#include "FrontEnd/SceneTable.h"

#include "Engine/Render/TextureCache.h"

#include "FrontEnd/Login/LoginScene.h"
#include "FrontEnd/Story/StartAnimationScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "FrontEnd/Update/LoadScene.h"

#include "FrontEnd/Lobby/ActRaceScene.h"
#include "FrontEnd/Lobby/PointRaceScene.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Maps/WorldScene.h"
#include "Game/GameScene/GameScene.h"
#include "Screens/Garage/EquipScene.h"
#include "Screens/Props/PropsScene.h"

// A maker gives a scene, or a bare menu layer for one that is prepared off-screen; see GotoScene::Maker.
std::map<int, GotoScene::Maker> makeSceneTable() {
    std::map<int, GotoScene::Maker> table;
    table[GotoScene::Race] = &GameScene::scene;
    table[GotoScene::EventLobby] = [] { return engine::make<ActRaceScene>(); };
    table[GotoScene::PointLobby] = &PointRaceScene::scene;
    table[GotoScene::Garage] = &EquipScene::scene;
    table[GotoScene::Props] = &PropsScene::scene;
    table[GotoScene::Title] = &TitleScene::scene;
    table[GotoScene::Story] = &StartAnimationScene::scene;
    table[GotoScene::Update] = &LoadScene::scene;
    table[GotoScene::Login] = &LoginScene::scene;
    table[GotoScene::CountryMap] = [] {
        // Built while the old scene still shows and its replies travel, long before it is drawn: its larger
        // pictures come to the card a band at a time meanwhile.
        const engine::TextureCache::AheadOfUse ahead;
        return engine::make<CountryMapScene>();
    };
    table[GotoScene::WorldMap] = &WorldScene::scene;
    return table;
}
