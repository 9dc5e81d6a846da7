#include "Desktop/StartFailure.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/Base/Log.h"
#include "Engine/Text/Utf8.h"

namespace desktop {
namespace {

/// The system box shows only ASCII, and a reason often holds a path of the player's, which need not be. Each
/// other character becomes one "?", so that the box still comes up and says the rest; the log and stderr keep
/// the whole text.
std::string asAscii(const std::string& text) {
    constexpr char32_t kFirstNonAscii = 0x80;
    std::string ascii;
    for (const char32_t character : engine::utf8::decode(text))
        ascii += character < kFirstNonAscii ? static_cast<char>(character) : '?';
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
