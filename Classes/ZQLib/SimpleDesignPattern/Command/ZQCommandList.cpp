/*
 * Starts commands as they are added and steps them from a ticker or by direct calls to `update`.
 */
#include "ZQLib/SimpleDesignPattern/Command/ZQCommandList.h"

#include <algorithm>

namespace zqLib {

void ZQCommandList::addCommand(ZQCommand* command) {
    commands_.emplace_back(command);
    command->command_start();
}

void ZQCommandList::startByScheduler(float interval) {
    // A running ticker ignores `start`, so without this a new interval would have no effect.
    ticker_.stop();
    ticker_.start(interval, [this](float dt) { update(dt); });
}

void ZQCommandList::update(float dt) {
    // The copy keeps the loop valid when a command changes the list; one added meanwhile waits for
    // the next update.
    for (const auto& command : std::vector(commands_)) {
        if (std::find(commands_.begin(), commands_.end(), command.get()) == commands_.end())
            continue;  // an earlier one has cleared the list
        command->command_update(dt, false);
        if (!command->command_is_running()) std::erase(commands_, command.get());
        if (oneWaitOne_) break;
    }
}

void ZQCommandList::clear() {
    // The list is emptied first, so a command added during a stop stays in it.
    for (const auto& command : std::exchange(commands_, {}))
        command->command_stop();
}

}  // namespace zqLib
