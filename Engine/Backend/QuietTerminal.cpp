/*
 * Points standard error, for the whole process, at /dev/null and later back at a saved duplicate;
 * without a duplicate it is left alone.
 */
#include "Engine/Backend/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

void moveToStandardError(int descriptor) {
    if (descriptor < 0) return;
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
}

}  // namespace

QuietTerminal::QuietTerminal() : terminal_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (terminal_ >= 0) moveToStandardError(open("/dev/null", O_WRONLY | O_CLOEXEC));
}

QuietTerminal::~QuietTerminal() {
    moveToStandardError(terminal_);
}

}  // namespace engine
