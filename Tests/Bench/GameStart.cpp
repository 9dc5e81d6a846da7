#include "Tests/Bench/GameStart.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "DataBase/DataBase.h"
#include "Desktop/JavaSide.h"
#include "Desktop/ServerProcess.h"
#include "Engine/App/Director.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Backend/Window.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/LogFile.h"
#include "FrontEnd/GameApplication.h"
#include "Tests/Bench/Child.h"
#include "Tests/Support/TemporaryFolder.h"

namespace bench {

int startGame(std::int64_t startedAt) {
    using namespace engine;
    const support::TemporaryWritableDirectory folder;
    try {
        const desktop::ServerProcess server(files::writableDirectory() + "server");
        DataBase::share()->updateAddress = server.updateAddress();
        const LogFile logFile;
        desktop::JavaSide java;
        if (!java.start({})) throw std::runtime_error("the Java side did not start");

        Window window("Quillfen", Director::shared().designSize(), Window::Kind::Offscreen);
        Audio::shared().setDevice(AudioDevice::openDefault());
        GameApplication application;
        if (!application.launch()) throw std::runtime_error("the game did not launch");
        Director::shared().runFrame(&window.renderer());
        glFinish();
        report("first_frame_ms", millisecondsSince(startedAt));

        Audio::shared().setDevice(nullptr);
        Director::shared().reset();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillfen-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace bench
