#include "Desktop/Game.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "BuildSettings.h"
#include "DataBase/DataBase.h"
#include "Desktop/JavaSide.h"
#include "Desktop/ServerProcess.h"
#include "Desktop/ServerWatch.h"
#include "Desktop/StartFailure.h"
#include "Engine/App/Director.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Backend/Window.h"
#include "Engine/Files/FileLock.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/LogFile.h"
#include "Engine/Files/Settings.h"
#include "Engine/Text/Typesetter.h"
#include "FrontEnd/GameApplication.h"
#include "FrontEnd/Title/TitleScene.h"

namespace {

using namespace engine;

int fail(const std::string& reason) {
    return desktop::tellStartFailure(reason);
}

int failWithoutJava() {
    return fail("cannot start Java; see " + LogFile::defaultPath());
}

/// The window, or why there is none. Its error is told only after those of the local server and the Java
/// side, which start meanwhile.
struct WindowOpening {
    std::optional<Window> window;
    std::string error;

    WindowOpening() {
        try {
            window.emplace("Quillfen", Director::shared().designSize());
        } catch (const Window::Error& failure) {
            error = failure.what();
        }
    }
};

int play(Window& window, AudioDeviceOpening& sound, desktop::ServerProcess* localServer,
         const std::function<void()>& afterFirstFrame) {
    GameApplication application;
    std::optional<desktop::ServerWatch> serverWatch;
    if (localServer) serverWatch.emplace(*localServer);
    const bool launched = window.run(application, afterFirstFrame);

    Audio::shared().setDevice(nullptr);
    sound.finish();
    Settings::shared().flush();
    return launched ? EXIT_SUCCESS : fail("the game could not start; see " + LogFile::defaultPath());
}

}  // namespace

namespace desktop {

int runGame(const Options& options, const std::function<void()>& afterFirstFrame) {
    const std::string folder =
        options.dataDirectory.empty() ? files::userDataDirectory() : options.dataDirectory;
    if (folder.empty())
        return fail("there is no home folder to keep the game's data in; name one with --data-dir");
    if (!files::setWritableDirectory(folder)) return fail("cannot write to the data folder " + folder);

    // Before the log is opened: if another game is using this folder, its log must be left alone.
    const FileLock folderLock(files::writableDirectory() + "game.lock");
    if (!folderLock.isOpen()) return fail("cannot write to the data folder " + folder);
    if (!folderLock.tryLock())
        return fail("Another copy of the game is already using the data folder " + folder + ".");

    // Opened before the local server starts, so that the sound device can open alongside it and log. Where
    // there is no sound server SDL tries each driver in turn, which takes a while.
    const LogFile logFile;
    logInfo("Quillfen %s", settings::kVersion);
    AudioDeviceOpening sound;
    // The title's first text would otherwise wait for it.
    const std::jthread fontCatalogue(typesetter::readFontCatalogue);
    // Dropped once the title has drawn them, and so before the window and its textures go. They are looked
    // for as the title will look for them, where an update may have put newer ones first.
    files::setSearchPaths({files::writableDirectory()});
    std::optional<TitleScene::EarlyPictures> titlePictures(std::in_place);

    // The Java machine, the local server and the window start side by side. Their errors are told in a fixed
    // order, whichever comes first: the local server's, then the Java side's, then the window's.
    std::optional<ServerProcess> localServer;  // ends after the Java side, which may be downloading from it
    JavaSide java;
    java.startAside({.onFatalFailure = [] { failWithoutJava(); }});
    try {
        if (options.updateAddress.empty())
            localServer.emplace(files::writableDirectory() + "server", ServerProcess::WithoutWaiting{});
    } catch (const ServerProcess::Error& error) {
        sound.finish();
        return fail(error.what());
    }
    // SDL's subsystems are opened one at a time, and the device is closed again if the window fails.
    std::unique_ptr<AudioDevice> soundDevice = sound.take();
    WindowOpening opening;
    // While the Java side may still be starting: the first frame then finds them on the card.
    if (opening.window) titlePictures->upload(opening.window->renderer());

    try {
        if (localServer) localServer->awaitReady();
    } catch (const ServerProcess::Error& error) {
        sound.finish();
        return fail(error.what());
    }
    DataBase::share()->updateAddress = localServer ? localServer->updateAddress() : options.updateAddress;
    files::removeUnfinishedSaves();
    const bool javaStarted = java.awaitStart();
    if (!javaStarted || !opening.window) {
        sound.finish();
        return javaStarted ? fail(opening.error) : failWithoutJava();
    }

    Audio::shared().setDevice(std::move(soundDevice));
    // Once no other subsystem starts any more: what is left of SDL's sound is put away while the title shows.
    sound.allowTidyUp();
    return play(*opening.window, sound, localServer ? &*localServer : nullptr,
                [&titlePictures, &afterFirstFrame] {
                    titlePictures.reset();
                    if (afterFirstFrame) afterFirstFrame();
                });
}

}  // namespace desktop
