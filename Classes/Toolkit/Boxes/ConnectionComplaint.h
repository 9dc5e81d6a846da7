#pragma once

#include <string>

/// A message of the connection texts and the title of its box.
///
/// The log-in and the resource update tell of a failure in the engine's message box, which needs no document
/// and stays up across a change of scene.
struct ConnectionComplaint {
    int message;
    int title;

    /// Shows the box in the language in use.
    void show() const;
    /// The same, with the reason in the place of "<#reason>" in the message.
    void show(const std::string& reason) const;
};

namespace connection_complaint {

inline constexpr ConnectionComplaint kNoAnswer{1, 2};
inline constexpr ConnectionComplaint kNoNetwork{3, 4};
inline constexpr ConnectionComplaint kNoSpaceForUpdate{7, 8};
/// The disk filled up while the update was being written, although there seemed to be room for it.
inline constexpr ConnectionComplaint kDiskFullDuringUpdate{16, 8};
inline constexpr ConnectionComplaint kUpdateFailed{9, 10};
inline constexpr ConnectionComplaint kLoginRefused{11, 12};
/// The local server ended while the game ran, and cannot start again; the reason is the server's own words.
inline constexpr ConnectionComplaint kServerCannotStart{17, 18};

}  // namespace connection_complaint
