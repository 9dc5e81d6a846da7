#include "Engine/Backend/SystemBox.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// The system's box in the game's cream and ink rather than the desktop's grey; under X11, SDL draws it
// itself.
constexpr SDL_MessageBoxColorScheme kSystemBoxColors{{
    {255, 250, 240},  // background
    {74, 42, 42},     // text
    {74, 42, 42},     // button border
    {255, 230, 189},  // button background
    {255, 179, 31},   // button selected
}};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The drivers that the game chooses, or that the environment names. Without a window SDL goes straight to
// X11 or Wayland, whatever the driver, so one that draws nowhere must be asked for here.
bool drawsOnADisplay() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view drivers = chosen != nullptr ? chosen : "";
    const bool onScreen = drivers.empty() || drivers.find("x11") != std::string_view::npos ||
                          drivers.find("wayland") != std::string_view::npos;
    return onScreen && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

// Under X11 SDL shows its box from a forked child, which waits for the player with all that the game had
// open. Killed, the game would leave it behind: the child ends with the thread that waits for it instead.
// Asked to end (SIGTERM, or Ctrl+C in a terminal), the game would wait for the player to close the box, since
// SDL takes the request as an event for the frame after it: the box is closed at once instead, and the
// request goes on as before.
constexpr std::array kEndRequests{SIGTERM, SIGINT, SIGHUP};

thread_local pid_t boxShower = 0;      // the process of this thread, while it shows a box
thread_local int childReportEnd = -1;  // where a child forked meanwhile writes its id
std::atomic<int> childListEnd = -1;    // where the ids of the box's children are read
std::array<struct sigaction, kEndRequests.size()> actionsBefore{};

void endWithTheBoxShower() {
    if (boxShower == 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the line above took effect.
    if (::getppid() != boxShower) ::_exit(EXIT_FAILURE);
    const pid_t self = ::getpid();
    if (childReportEnd >= 0 && ::write(childReportEnd, &self, sizeof self) != sizeof self)
        ::_exit(EXIT_FAILURE);
}

void closeTheBoxAndGoOn(int signal, siginfo_t* info, void* context) {
    const int savedError = errno;
    pid_t child = 0;
    while (::read(childListEnd, &child, sizeof child) == sizeof child)
        ::kill(child, SIGKILL);
    errno = savedError;

    const auto request = std::ranges::find(kEndRequests, signal) - kEndRequests.begin();
    const struct sigaction& before = actionsBefore.at(request);
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler == SIG_DFL) {
        ::sigaction(signal, &before, nullptr);
        ::raise(signal);
    } else if (before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    }
}

/// While it lives, a box shown by this thread ends with the game.
class BoxEndsWithTheGame {
public:
    BoxEndsWithTheGame() {
        static const int watching = ::pthread_atfork(nullptr, nullptr, endWithTheBoxShower);
        (void)watching;
        boxShower = ::getpid();
        // Without a list of its children, the box still ends with the game.
        std::array<int, 2> ends{-1, -1};
        if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
        childListEnd = ends[0];
        childReportEnd = ends[1];

        struct sigaction closing {};
        closing.sa_sigaction = closeTheBoxAndGoOn;
        closing.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&closing.sa_mask);
        for (std::size_t request = 0; request < kEndRequests.size(); ++request) {
            struct sigaction& before = actionsBefore.at(request);
            ::sigaction(kEndRequests.at(request), nullptr, &before);
            // An ignored request stays ignored.
            replaced_.at(request) = (before.sa_flags & SA_SIGINFO) != 0 || before.sa_handler != SIG_IGN;
            if (replaced_.at(request)) ::sigaction(kEndRequests.at(request), &closing, nullptr);
        }
    }
    BoxEndsWithTheGame(const BoxEndsWithTheGame&) = delete;
    BoxEndsWithTheGame& operator=(const BoxEndsWithTheGame&) = delete;

    ~BoxEndsWithTheGame() {
        for (std::size_t request = 0; request < kEndRequests.size(); ++request) {
            if (replaced_.at(request))
                ::sigaction(kEndRequests.at(request), &actionsBefore.at(request), nullptr);
        }
        boxShower = 0;
        if (childReportEnd < 0) return;
        ::close(std::exchange(childReportEnd, -1));
        ::close(childListEnd.exchange(-1));
    }

private:
    std::array<bool, kEndRequests.size()> replaced_{};
};

}  // namespace

bool showSystemBox(const MessageBox& box, SDL_Window* parent) {
    const bool isAscii =
        std::ranges::all_of(box.title + box.message, [](unsigned char byte) { return byte < 0x80; });
    if (!isAscii) return false;
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent, box.title.c_str(),
                                  box.message.c_str(),        1,      &button,
                                  &kSystemBoxColors};
    int pressed = -1;
    const BoxEndsWithTheGame endsWithTheGame;
    return SDL_ShowMessageBox(&data, &pressed) == 0;
}

bool showSystemBoxAlone(const MessageBox& box) {
    return drawsOnADisplay() && showSystemBox(box, nullptr);
}

}  // namespace engine
