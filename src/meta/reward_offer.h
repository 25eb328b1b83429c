#pragma once
// The trial offers' kinds and the draw of a new offer (RewardScreen stores and shows it).
//
// The draw takes a uniform kind 1..6 other than the current offer; a vehicle or doll offer takes
// the dearest unowned item of its catalogue, the earliest on equal prices, never the catalogue's
// last item and never one of price 0; a props offer needs an unowned prop. A kind with nothing to
// offer is drawn again, never repeating the current offer or a kind found empty; the coin kinds
// always qualify, so the draw ends. Coin multiplier 2..4, coin bonus 500..4999, bone break x10.
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"

enum class RewardGame { None = 0, TrialVehicle = 1, TrialDoll = 2, MultiCoin = 3, PlusCoin = 4, BreakBoneCoin = 5, FreeProp = 6 };

namespace reward_offer {

constexpr int kBreakBoneFactor = 10;
constexpr int kMultiMin = 2, kMultiMax = 4;
constexpr int kPlusMin = 500, kPlusMax = 4999;
constexpr int kLongTrial = 2, kShortTrial = 1;  // dismounts

struct Catalogues {
  std::vector<std::string> vehicleNames, dollNames, propNames;
  std::vector<int> vehiclePrices, dollPrices;
};

struct Offer {
  RewardGame kind = RewardGame::None;
  std::string name;  // the vehicle or doll
  int hsCoin = 2, plusCoin = 500, hsBreakBone = kBreakBoneFactor;
  int dismounts = 0;
  int ownedVehicles = 0, ownedDolls = 0, ownedProps = 0;  // counted while drawing
};

// The dearest unowned item among all but the last; empty when there is none.
std::string DearestUnowned(const std::vector<std::string>& names, const std::vector<int>& prices,
                           const std::function<bool(const std::string&)>& owned, int* ownedCount);

Offer Draw(RewardGame current, const Catalogues& catalogues, const std::function<bool(const std::string&)>& owned,
           engine::Random& random);

int DismountsOf(RewardGame kind);

}  // namespace reward_offer
