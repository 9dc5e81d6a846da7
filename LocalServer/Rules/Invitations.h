#pragma once

namespace localserver {

class Visit;

/// Mails the reward of every tier that an invitation counter passed on its way from `before` to `after`.
void rewardTiers(Visit& visit, int before, int after);

}  // namespace localserver
