#pragma once

/// What the game asks of the platform when the player leaves.
class CommFunc {
public:
    /// Replaces the two daily reminders, at noon and at six, by those whose texts the server has sent.
    static void setLocalPushWhenExit();
};
