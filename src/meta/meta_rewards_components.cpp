// Component types of the meta game's rewards: the achievements screen and its rows, the reward
// chests and their flights, the trial offers.
#include "engine/engine.h"
#include "meta/archievement_row.h"
#include "meta/archivement_screeen.h"
#include "meta/chest_rewart.h"
#include "meta/coin_reward.h"
#include "meta/coin_reward_ui.h"
#include "meta/reward_screen.h"

void RegisterMetaRewardsComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<ArchivementScreeen>("ArchivementScreeen");
  reg.add<ArchievementRow>("ArchievementRow");
  reg.add<ChestRewart>("ChestRewart");
  reg.add<CoinReward>("CoinReward");
  reg.add<CoinRewardUI>("CoinRewardUI");
  reg.add<RewardScreen>("RewardScreen");
}
