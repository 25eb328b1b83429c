/*
 * Draws one trial offer by picking kinds until one has something to give, then fills in that
 * kind's values and its length in dismounts. Ownership comes in through a callback and nothing is
 * stored here, so the caller has to save the result.
 */
#include "meta/reward_offer.h"

#include <set>

namespace reward_offer {

std::string DearestUnowned(const std::vector<std::string>& names, const std::vector<int>& prices,
                           const std::function<bool(const std::string&)>& owned, int* ownedCount) {
  std::string best;
  int bestPrice = 0;
  // Writing i + 1 < size keeps an empty list from wrapping the unsigned size. The skipped last
  // item is not counted as owned either.
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    if (owned(names[i])) {
      if (ownedCount) ++*ownedCount;
      continue;
    }
    // An item without a price entry counts as 0 and can't beat the starting bestPrice of 0.
    const int price = i < prices.size() ? prices[i] : 0;
    if (price > bestPrice) {
      bestPrice = price;
      best = names[i];
    }
  }
  return best;
}

int DismountsOf(RewardGame kind) {
  return kind == RewardGame::BreakBoneCoin || kind == RewardGame::FreeProp ? kShortTrial : kLongTrial;
}

Offer Draw(RewardGame current, const Catalogues& c, const std::function<bool(const std::string&)>& owned,
           engine::Random& random) {
  std::set<int> excluded{static_cast<int>(current)};
  Offer o;
  for (;;) {
    int k = 0;
    do {
      // The upper bound is exclusive, so 7 gives kinds 1 to 6.
      k = random.range(1, 7);
    } while (excluded.count(k));
    o.kind = static_cast<RewardGame>(k);
    switch (o.kind) {
      case RewardGame::TrialVehicle:
        o.name = DearestUnowned(c.vehicleNames, c.vehiclePrices, owned, &o.ownedVehicles);
        break;
      case RewardGame::TrialDoll:
        o.name = DearestUnowned(c.dollNames, c.dollPrices, owned, &o.ownedDolls);
        break;
      case RewardGame::MultiCoin:
        o.hsCoin = random.range(kMultiMin, kMultiMax + 1);
        break;
      case RewardGame::PlusCoin:
        o.plusCoin = random.range(kPlusMin, kPlusMax + 1);
        break;
      case RewardGame::BreakBoneCoin:
        o.hsBreakBone = kBreakBoneFactor;
        break;
      case RewardGame::FreeProp:
        o.ownedProps = 0;
        for (const std::string& p : c.propNames)
          if (owned(p)) ++o.ownedProps;
        break;
      case RewardGame::None:
        break;
    }
    // An empty prop catalogue also counts as nothing to offer, since 0 >= 0.
    const bool empty = ((o.kind == RewardGame::TrialVehicle || o.kind == RewardGame::TrialDoll) && o.name.empty()) ||
                       (o.kind == RewardGame::FreeProp && o.ownedProps >= static_cast<int>(c.propNames.size()));
    if (!empty) break;
    excluded.insert(k);
  }
  o.dismounts = DismountsOf(o.kind);
  return o;
}

}  // namespace reward_offer
