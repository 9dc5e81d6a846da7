#pragma once

namespace content {

class Plan;

/// Adds every job that the game's package needs.
void planPackage(Plan& plan);

}  // namespace content
