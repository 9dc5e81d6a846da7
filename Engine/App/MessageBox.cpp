/*
 * Queues messages from whichever threads ask and hands them over in one batch, with `mutex`
 * guarding the queue on both sides.
 */
#include "Engine/App/MessageBox.h"

#include <mutex>
#include <utility>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<MessageBox> waiting;

}  // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    logInfo("Message box \"%s\": %s", title.c_str(), message.c_str());
    const std::scoped_lock lock(mutex);
    waiting.push_back({message, title});
}

std::vector<MessageBox> takeMessageBoxes() {
    const std::scoped_lock lock(mutex);
    // Leaves the queue empty, so no box is handed out twice.
    return std::exchange(waiting, {});
}

}  // namespace engine
