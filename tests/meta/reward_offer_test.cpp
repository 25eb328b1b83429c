// The draw of a trial offer: never the current offer again, a kind with nothing to offer is
// drawn again, the dearest unowned item but never the catalogue's last, and the coin values in
// their ranges.
#include "meta/reward_offer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using reward_offer::Catalogues;
using reward_offer::Draw;

// Draws offers from a small made-up shop over many seeds and checks each against the kinds and
// items allowed for a given current offer and set of owned items. The catalogue is built around
// the edge cases: an entry at price 0, two vehicles at the same price, and a dearest item in last
// place. Ownership is passed to Draw as a function, so no stored user data is involved.
Catalogues Shop() {
  Catalogues c;
  c.vehicleNames = {"None", "Cart", "Buggy", "Tank", "Rocket"};
  c.vehiclePrices = {0, 500, 3000, 3000, 90000};  // Rocket: the catalogue's last, never offered
  c.dollNames = {"Dummy", "Brute", "Ninja"};
  c.dollPrices = {0, 2000, 50000};
  c.propNames = {"Ramp", "Crate"};
  return c;
}

TEST(RewardOfferDraw, FollowsTheRulesForEveryCurrentOfferAndOwnership) {
  struct Case {
    const char* what;
    int current;
    std::set<std::string> owned;
    // Kinds by number: 1 is the vehicle, 2 the doll, 6 the props, and 3 to 5 are the coin kinds.
    // In the last row 1, 2 and 6 have nothing left to offer and 4 is current, which leaves 3 and
    // 5.
    std::set<int> allowed;       // kinds the draw may give
    // Empty where that kind cannot come up. With Brute owned there is no doll, since Ninja is the
    // catalogue's last.
    std::string vehicle, doll;   // the item a vehicle or doll offer must name
  } cases[] = {
      {"nothing owned, no offer yet", 0, {}, {1, 2, 3, 4, 5, 6}, "Buggy", "Brute"},
      {"the current offer is never repeated", 3, {}, {1, 2, 4, 5, 6}, "Buggy", "Brute"},
      {"a used-up vehicle trial is not repeated", 1, {}, {2, 3, 4, 5, 6}, "", "Brute"},
      {"earliest of equal prices, then the next", 0, {"Buggy"}, {1, 2, 3, 4, 5, 6}, "Tank", "Brute"},
      {"all vehicles but the last owned: no vehicle", 0, {"None", "Cart", "Buggy", "Tank"}, {2, 3, 4, 5, 6}, "", "Brute"},
      {"price 0 is never offered", 0, {"Cart", "Buggy", "Tank"}, {2, 3, 4, 5, 6}, "", "Brute"},
      {"every prop owned: no props", 6, {"Ramp", "Crate"}, {1, 2, 3, 4, 5}, "Buggy", "Brute"},
      {"nothing left but coins, never the current", 4,
       {"Cart", "Buggy", "Tank", "Brute", "Ramp", "Crate"}, {3, 5}, "", ""},
  };
  const Catalogues shop = Shop();
  for (const Case& c : cases) {
    auto owned = [&](const std::string& n) { return c.owned.count(n) > 0; };
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      // A new generator for each seed makes every draw independent of the others and a failing one
      // repeatable.
      engine::Random random(seed);
      const reward_offer::Offer o = Draw(static_cast<RewardGame>(c.current), shop, owned, random);
      const int k = static_cast<int>(o.kind);
      seen.insert(k);
      ASSERT_TRUE(c.allowed.count(k)) << c.what << ": drew " << k;
      if (o.kind == RewardGame::TrialVehicle) EXPECT_EQ(o.name, c.vehicle) << c.what;
      if (o.kind == RewardGame::TrialDoll) EXPECT_EQ(o.name, c.doll) << c.what;
      if (o.kind == RewardGame::MultiCoin) EXPECT_TRUE(o.hsCoin >= 2 && o.hsCoin <= 4) << o.hsCoin;
      if (o.kind == RewardGame::PlusCoin) EXPECT_TRUE(o.plusCoin >= 500 && o.plusCoin <= 4999) << o.plusCoin;
      if (o.kind == RewardGame::BreakBoneCoin) EXPECT_EQ(o.hsBreakBone, 10);
      const bool shortTrial = o.kind == RewardGame::BreakBoneCoin || o.kind == RewardGame::FreeProp;
      EXPECT_EQ(o.dismounts, shortTrial ? 1 : 2) << c.what;
    }
    // The loop has shown that no forbidden kind came up; this adds that 300 seeds reached each
    // allowed one.
    EXPECT_EQ(seen, c.allowed) << c.what << ": every allowed kind comes up";
  }
}

TEST(RewardOfferDraw, TheCoinValuesCoverTheirWholeRanges) {
  const Catalogues shop = Shop();
  std::set<int> multipliers;
  // Start values outside the range on either side, so the first PlusCoin draw replaces both.
  int lowest = 1 << 30, highest = 0;
  for (uint32_t seed = 1; seed <= 4000; ++seed) {
    engine::Random random(seed);
    // Everything counts as owned, which rules out the item kinds and leaves more of the seeds to
    // the coin kinds. With None as the current offer, no coin kind is excluded.
    const reward_offer::Offer o = Draw(RewardGame::None, shop, [](const std::string&) { return true; }, random);
    if (o.kind == RewardGame::MultiCoin) multipliers.insert(o.hsCoin);
    if (o.kind == RewardGame::PlusCoin) {
      lowest = std::min(lowest, o.plusCoin);
      highest = std::max(highest, o.plusCoin);
    }
  }
  EXPECT_EQ(multipliers, (std::set<int>{2, 3, 4}));
  EXPECT_GE(lowest, 500);
  // The range holds 4500 values, so the exact ends may not be drawn; coming within 100 of each is
  // enough.
  EXPECT_LT(lowest, 600);
  EXPECT_LE(highest, 4999);
  EXPECT_GT(highest, 4900);
}

}  // namespace
