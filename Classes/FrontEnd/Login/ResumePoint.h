#pragma once

/// Leaves the log-in for the scene at which the player goes on: the country map or, while the tutorial lasts,
/// the start of the lesson that was not finished. It also sets the tutorial's current step.
void gotoResumePoint();

/// Leaves the reconnection for the scene before the one that was interrupted. In the middle of the tutorial
/// the unfinished lesson starts again, as after a log-in, and in its own scene if that is another; the last
/// finished step is reported again if the server has not confirmed it.
void returnAfterReconnecting();
