#pragma once

/// Leaves the log-in for the scene at which the player goes on: the country map or, while the tutorial lasts,
/// the start of the lesson that was not finished. It also sets the tutorial's current step.
void gotoResumePoint();
