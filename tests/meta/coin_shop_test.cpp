// The coin shop under the wallet's HUD: 1000 coins for each completed advert, nothing for one
// closed early, and the open list re-checked at once.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "frontend/gui_shop.h"
#include "meta/reward_fixture.h"
#include "meta/shop_coin.h"

namespace reward_test {
namespace {

using sdk::ShowScript;

// A level list stand-in that counts its re-checks.
struct CountingList : engine::Component, WalletList {
  int checks = 0;
  void CheckAfterCoinChange() override { ++checks; }
};

TEST_F(RewardTest, TheCoinShopPaysAThousandPerCompletedAdvert) {
  bootAds();
  user().Coins().SetAndSave(50);
  ASSERT_NE(layout("UI/GuiShop"), nullptr);
  driver().frames(2);
  auto& list = engine().createObject("Levels").addComponent<CountingList>();
  GuiShop::SetLevelList(&list);
  GameData::stateScreen = StateScreen::Level;

  ASSERT_TRUE(driver().click("GuiShop(Clone)/Coins/Plus"));
  ASSERT_NE(ShopCoin::instance.get(), nullptr);
  EXPECT_TRUE(ShopCoin::instance->gameObject().activeSelf());
  nextAdverts({ShowScript::Granted, ShowScript::ClosedEarly, ShowScript::Granted});
  int expected[] = {1050, 1050, 2050};
  for (int coins : expected) {
    driver().seconds(0.4);  // the window has grown
    ASSERT_TRUE(driver().click("GuiShop(Clone)/PanelShop/Window/Watch"));
    letAdvertClose();
    EXPECT_EQ(user().Coins().Value(), coins);
  }
  EXPECT_EQ(storedCoins(), 2050);
  EXPECT_EQ(list.checks, 2) << "each payment re-checks the level list";
  ASSERT_TRUE(driver().click("GuiShop(Clone)/PanelShop/Window/Close"));
  EXPECT_FALSE(ShopCoin::instance->gameObject().activeSelf());
}

}  // namespace
}  // namespace reward_test
