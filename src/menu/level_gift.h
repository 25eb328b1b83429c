#pragma once
// The full-level gift of a level tile: its kind is drawn once per level, the first time the level
// is listed, and stored with the level (UserData::SetAndSaveLevelGift). Codes: 0 not drawn yet,
// 1 coins, 2 a level, 3 a character, 4 a vehicle, 5 a prop. The coin share of the draw shrinks
// with the level's place in the list; the rest splits evenly among the four item kinds.
#include <string>
#include <vector>

namespace level_gift {

constexpr int kNotDrawn = 0;
constexpr int kCoins = 1;
constexpr int kLevel = 2;
constexpr int kDoll = 3;
constexpr int kVehicle = 4;
constexpr int kProp = 5;

// Coins of a coin gift: uniform in [kMinCoins, kMaxCoins).
constexpr int kMinCoins = 1000;
constexpr int kMaxCoins = 10000;
// Icon scale of level and character gifts (vehicle and prop icons keep theirs).
constexpr float kSmallIconScale = 0.8f;

// The gift code for the level at `levelIndex` given a uniform draw v in [0, 1]. The thresholds
// are worked out in single precision, as the stored codes of earlier installs were.
int Draw(int levelIndex, float v);

// The icon folder of an item gift (codes 2 to 5); empty for the others.
std::string IconFolder(int code);

// The items an item gift may offer: the kind's catalogue without what the player owns; the
// character and vehicle gifts also leave out the daily reward's character and vehicle. Empty for
// codes outside 2 to 5.
std::vector<std::string> Candidates(int code, const std::string& dailyDoll, const std::string& dailyVehicle);

}  // namespace level_gift
