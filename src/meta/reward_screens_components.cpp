// Component types of the reward screens: coin shop, prize wheel, ticket wheel, daily rewards and
// the online-time bonus.
#include "engine/engine.h"
#include "meta/daily_reward_manager.h"
#include "meta/bonus_online_screen.h"
#include "meta/daily_reward_screen.h"
#include "meta/gift_item.h"
#include "meta/shop_coin.h"
#include "meta/spin_ticket.h"
#include "meta/spin_screen.h"
#include "meta/timer_screen.h"

void RegisterRewardScreensComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<DailyRewardManager>("DailyRewardManager");
  reg.add<DailyRewardScreen>("DailyRewardScreen");
  reg.add<ShopCoin>("ShopCoin");
  reg.add<SpinScreen>("SpinScreen");
  reg.add<GiftItem>("GiftItem");
  reg.add<SpinTicket>("SpinTicket");
  reg.add<TimerScreen>("TimerScreen");
  reg.add<BonusOnlineScreen>("BonusOnlineScreen");
}
