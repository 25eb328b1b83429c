/*
 * Decides what a level's gift is and which items it can hold. Draw() turns a level's place and a
 * random number into a code, and the other two functions map that code to an icon folder and to
 * the items still on offer.
 */
#include "menu/level_gift.h"

#include <algorithm>

#include "core/app.h"
#include "core/user_data.h"

namespace level_gift {

namespace {

// The coin share by place in the list.
float coinShare(int levelIndex) {
  if (levelIndex <= 8) return 0.8f;
  if (levelIndex <= 18) return 0.64f;
  return 0.5f;
}

}  // namespace

int Draw(int levelIndex, float v) {
  const float p = coinShare(levelIndex);
  // At index 5, p = 0.8 and q = 0.05: coins below 0.8, then a level below 0.85, a doll below 0.9,
  // a vehicle below 0.95 and a prop up to and including 1.
  const float q = (1.0f - p) / 4.0f;
  if (v < p) return kCoins;
  if (v < p + q) return kLevel;
  if (v < p + 2.0f * q) return kDoll;
  if (v < p + 3.0f * q) return kVehicle;
  return kProp;
}

std::string IconFolder(int code) {
  switch (code) {
    case kLevel: return "Icons/LevelIconsRuvo/";
    case kDoll: return "Icons/dolliconsRuvo/";
    case kVehicle: return "Icons/VehicleIconsRuvo/";
    case kProp: return "Icons/propiconsRuvo/";
    default: return {};
  }
}

std::vector<std::string> Candidates(int code, const std::string& dailyDoll, const std::string& dailyVehicle) {
  const std::vector<std::string>* names = nullptr;
  std::string excluded;
  switch (code) {
    case kLevel: names = &App::LevelNames(); break;
    case kDoll: names = &App::DollNames(); excluded = dailyDoll; break;
    case kVehicle: names = &App::VehicleNames(); excluded = dailyVehicle; break;
    case kProp: names = &App::PropNames(); break;
    default: return {};
  }
  const UserData& user = App::UserData();
  std::vector<std::string> out;
  for (const std::string& name : *names)
    if (!user.GetItemBuyStatus(name) && (excluded.empty() || name != excluded)) out.push_back(name);
  // Empty when the player owns everything the kind could offer.
  return out;
}

}  // namespace level_gift
