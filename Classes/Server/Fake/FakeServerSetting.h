#pragma once

#include "ZQLib/ZQPtr.h"

/// Building one loads the tables, fills the fake store and builds the handlers.
class GameFKServerInit {
public:
    GameFKServerInit();
};

/// Sets the fake server up, once in a process, and starts and ends its thread. Main thread only.
class FakeServerSetting : public engine::Object, public zqLib::ZQProtocol {
public:
    static FakeServerSetting* singleton(bool destroy = false);

    void init();
    void start();
    void close();

private:
    bool isBuilt_ = false;
};
