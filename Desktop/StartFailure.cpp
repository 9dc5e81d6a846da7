#include "Desktop/StartFailure.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Base/Log.h"

namespace desktop {

int tellStartFailure(const std::string& reason,
                     const std::function<bool(const engine::MessageBox&)>& showBox) {
    engine::logError("Cannot run: %s", reason.c_str());
    std::fprintf(stderr, "quillfen: %s\n", reason.c_str());
    showBox({reason, kStartFailureTitle});
    return EXIT_FAILURE;
}

}  // namespace desktop
