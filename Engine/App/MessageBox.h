#pragma once

#include <string>
#include <vector>

namespace engine {

struct MessageBox {
    std::string message;
    std::string title;

    bool operator==(const MessageBox&) const = default;
};

/// Has the system show a box with an OK button once the frame is over. Returns at once; any thread may call
/// it.
void showMessageBox(const std::string& message, const std::string& title);

/// The boxes that wait to be shown, for whoever runs the frames.
std::vector<MessageBox> takeMessageBoxes();

}  // namespace engine
