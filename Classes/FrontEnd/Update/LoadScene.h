#pragma once

#include "FrontEnd/Update/GameDataLoader.h"
#include "ZQLib/ZQScene.h"
#include "flash/Listeners.h"

/// Shows the resource update, and leaves for the log-in when it is complete or for the title when it failed.
class LoadScene : public zqLib::ZQScene<LoadScene> {
public:
    LoadScene();

    GameDataLoader& getLoader() { return *loader_; }

    /// From 0 to 100.
    void setLoadProgres(int progress);
    void nextScene();
    void errorOutScene();

    /// Puts the writable directory in front of the engine's search paths.
    static void searchWritableDirectoryFirst();
    /// Dims the scene, and undoes that.
    void addShade();
    void removeShade();

    void node_enter() override;
    void node_exit() override;

private:
    void step(float dt);
    void stopWorking();

    engine::Ref<GameDataLoader> loader_;
    flash::SymbolItem* bar_ = nullptr;
    flash::TextItem* counter_ = nullptr;
    bool hasStepped_ = false;
    bool downloadShown_ = false;
    bool done_ = false;
};
