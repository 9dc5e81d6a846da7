#pragma once

#include <chrono>
#include <thread>

#include "Server/Fake/FakeServerSetting.h"
#include "Server/Fake/Store/FKServerDBCenter.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Support/Game/GameTest.h"

/// The game with the fake server chosen, but not yet set up.
class FakeServerFixture : public support::GameTest {
protected:
    FakeServerFixture() { PowerClientClass::ConnectServerType = PowerClientClass::kFakeServer; }
    ~FakeServerFixture() override { FakeServerSetting::singleton()->close(); }

    /// Only while the server's thread does not run.
    static FKServerDBCenter& fakeStore() { return *FKServerDBCenter::shared(); }

    /// Runs frames until another thread has done its part, which takes real time.
    void await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer came");
            std::this_thread::yield();
            step();
        }
    }
};
