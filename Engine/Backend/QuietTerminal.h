#pragma once

namespace engine {

/// Keeps off the terminal, for as long as it exists, what libraries say about each driver that they try.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int terminal_;
};

}  // namespace engine
