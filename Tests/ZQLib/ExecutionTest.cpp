/*
 * Checks how queued commands and worker threads run. Counted commands write into a shared trace,
 * which shows the order of steps across frames and the end of a list. The thread test hands a Work
 * object to a thread and learns through a promise where it ran and that it was released.
 */
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/Platform/Thread/ZQSimpleThread.h"
#include "ZQLib/SimpleDesignPattern/Command/ZQCommandList.h"

#include <future>

namespace zqLib {
namespace {

using Execution = LibraryTest;

/// Writes its name at each step, and "!" when it is stopped.
struct Counted : ZQCommand {
    Counted(std::string& into, char letter, int count) : trace(into), name(letter), steps(count) {}
    void command_start() override { left = steps; }
    void command_stop() override { trace += '!'; }
    bool command_is_running() override { return left > 0; }
    void command_update(float, bool) override {
        trace += name;
        --left;
    }

    std::string& trace;
    char name;
    int steps;
    int left = 0;
};

TEST_F(Execution, CommandsRunTogetherOrInTurn) {
    // Together, a runs for two frames, b for one, and c is stopped in mid-run. In turn, b waits
    // until a has used its two frames. A command that finishes by itself writes no exclamation
    // mark.
    for (const auto& [inTurn, expected] : {std::pair(false, "abc|ac|c|!"), std::pair(true, "a|a|b|!")}) {
        std::string trace;
        ZQCommandList list;
        list.setOneWaitOne(inTurn);
        for (const auto& [name, steps] : {std::pair('a', 2), {'b', 1}, {'c', 9}})
            list.addCommand(NEW<Counted>(trace, name, steps));
        list.startByScheduler(0);
        for (int frames = 0; frames < 3; ++frames) {
            frame();
            trace += '|';
        }
        list.endByScheduler();
        frame();
        list.clear();
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(Execution, AnyNumberOfCommandsCanFinishInOneStep) {
    std::string trace;
    ZQCommandList list;
    for (int count = 0; count < 300; ++count)
        list.addCommand(NEW<Counted>(trace, 'a', 1));
    list.update(0);
    list.clear();
    EXPECT_EQ(trace, std::string(300, 'a'));
}

TEST_F(Execution, AThreadRunsItsWorkOnceAndReleasesItEvenWhenEndedEarly) {
    struct Work : engine::Object, ZQRunnable {
        // Setting the promise here makes the future ready only once the work is released. The id
        // is still the default one if run was not called.
        ~Work() override { ranOn.set_value(thread); }
        void run() override {
            thread = std::this_thread::get_id();
            end();
        }
        std::thread::id thread;
        std::promise<std::thread::id> ranOn;
    };
    auto* work = NEW<Work>();
    // Taken before the start, since the work may be gone at any time after it.
    auto ranOn = work->ranOn.get_future();
    ZQSimpleThread thread(work);
    EXPECT_EQ(thread.getID(), work->getID() + 1);
    // Drains the pool, which leaves the thread as the holder of the work.
    frame();

    thread.start();
    thread.start();
    EXPECT_TRUE(logged("is already running"));
    ASSERT_EQ(ranOn.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const std::thread::id worker = ranOn.get();
    EXPECT_TRUE(worker != std::thread::id() && worker != std::this_thread::get_id());
}

}  // namespace
}  // namespace zqLib
