#pragma once
// The running trial offer as the hit scoring reads it: plain stored preferences that the reward
// screen writes (it owns them; these are the same keys and defaults). `CurrentReward` holds the
// offer as a RewardGame value; while it is BreakBoneCoin every bone-break score is multiplied by
// `hsBreakBone` in Normal mode.
#include "core/game_data_pref.h"

namespace trial_offer {

inline constexpr GameDataPref<int> CurrentReward{"CurrentReward", 0};
inline constexpr GameDataPref<int> hsBreakBone{"hsBreakBone", 10};
// RewardGame::BreakBoneCoin.
constexpr int kBreakBoneCoin = 5;

}  // namespace trial_offer
