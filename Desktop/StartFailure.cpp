#include "Desktop/StartFailure.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/Base/Log.h"

namespace desktop {
namespace {

/// The system box shows only ASCII, and a reason often holds a path of the player's, which need not be. Each
/// other character becomes one "?", so that the box still comes up and says the rest; the log and stderr keep
/// the whole text.
std::string asAscii(const std::string& text) {
    constexpr unsigned char kFirstNonAscii = 0x80;
    constexpr unsigned char kContinuationMask = 0xC0;
    std::string ascii;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < kFirstNonAscii) {
            ascii += static_cast<char>(byte);
            continue;
        }
        ascii += '?';
        while (at + 1 < text.size() &&
               (static_cast<unsigned char>(text[at + 1]) & kContinuationMask) == kFirstNonAscii)
            ++at;
    }
    return ascii;
}

}  // namespace

int tellStartFailure(const std::string& reason,
                     const std::function<bool(const engine::MessageBox&)>& showBox) {
    engine::logError("Cannot run: %s", reason.c_str());
    std::fprintf(stderr, "quillfen: %s\n", reason.c_str());
    showBox({asAscii(reason), kStartFailureTitle});
    return EXIT_FAILURE;
}

}  // namespace desktop
