/*
 * Holds the player's state in three ways. The constructor binds typed members to fixed keys; the
 * keyed records build a key from a name and a suffix and go through a temporary preference; the
 * statistics go to the store directly as plain integers. Keyed records and statistics keep no copy
 * in this object, so a getter asks for the stored value at each call.
 */
#include "core/user_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log.h"
#include "prefs/process_store.h"

namespace {

namespace defaults {
constexpr int kCoins = 100;
}  // namespace defaults

// Readers and writers of a key must agree on this flag. RemoveLevelRecord also depends on it being
// true, since it deletes the encrypted form of the key.
constexpr bool kScrambled = true;

std::string keyOf(std::string_view name, std::string_view suffix) {
  std::string key(name);
  key += suffix;
  return key;
}

// The last argument is the value of an absent entry: flags start as false and numbers as 0, so a
// new item or level needs no record.
bool readFlag(const std::string& key) { return PlayerPrefBool(key, kScrambled, false).Value(); }
void writeFlag(const std::string& key, bool value) { PlayerPrefBool(key, kScrambled, false).SetAndSave(value); }
int readNumber(const std::string& key) { return PlayerPrefInt(key, kScrambled, 0).Value(); }
void writeNumber(const std::string& key, int value) { PlayerPrefInt(key, kScrambled, 0).SetAndSave(value); }

// The plain key of a statistic, or nullopt (logged once) for a value outside the enum.
std::optional<std::string> statisticsKey(StatisticsName name) {
  std::string_view member = ToString(name);
  if (member.empty()) {
    // The number is part of the log id, so each unknown value gets its own single warning.
    if (engine::log::firstTime("statistics-unknown:" + std::to_string(static_cast<int>(name)))) {
      engine::log::warn("Statistic number {} does not exist; it is skipped", static_cast<int>(name));
    }
    return std::nullopt;
  }
  return std::string(user_data_keys::kStatistics) + std::string(member);
}

}  // namespace

// Each string is the stored key, spelling included. Changing one leaves the old entry unread, and
// the member starts from its default.
UserData::UserData()
    : coins_("Coins", kScrambled, defaults::kCoins),
      goalIndex_("GoalIndex", kScrambled, 0),
      goalValue_("GoalValue", kScrambled, 0.0f),
      sound_("Sound", kScrambled, true),
      slowMo_("SlowMo", kScrambled, true),
      playedTime_("PlayedTime", kScrambled, 0),
      backGroundColor_("BackGroundColor", kScrambled, 0),
      groundColor_("GroundColor", kScrambled, 0),
      parallaxElement_("ParallaxElement", kScrambled, 0),
      ticket_("Ticket", kScrambled, 0),
      currenTicket_("CurrenTicket", kScrambled, 0) {}

bool UserData::GetItemBuyStatus(std::string_view itemName) const { return readFlag(keyOf(itemName, user_data_keys::kHasBought)); }
void UserData::SetAndSaveItemBuyStatus(std::string_view itemName, bool status) {
  writeFlag(keyOf(itemName, user_data_keys::kHasBought), status);
}

// A separate record from the bought flag: writing one leaves the other as it was.
bool UserData::GetItemSpinBuyStatus(std::string_view itemName) const { return readFlag(keyOf(itemName, user_data_keys::kSpin)); }
void UserData::SetAndSaveSpinItemBuyStatus(std::string_view itemName, bool status) {
  writeFlag(keyOf(itemName, user_data_keys::kSpin), status);
}

int UserData::GetLevelRecord(std::string_view levelName) const { return readNumber(keyOf(levelName, user_data_keys::kRecord)); }
void UserData::SetAndSaveLevelRecord(std::string_view levelName, int score) {
  writeNumber(keyOf(levelName, user_data_keys::kRecord), score);
}

int UserData::GetLevelProgess(std::string_view levelName) const { return readNumber(keyOf(levelName, user_data_keys::kProgress)); }
void UserData::SetAndSaveLevelProgress(std::string_view levelName, int progress) {
  writeNumber(keyOf(levelName, user_data_keys::kProgress), progress);
}

bool UserData::GetLevelRewardAD(std::string_view levelName) const { return readFlag(keyOf(levelName, user_data_keys::kRewardAD)); }
void UserData::SetAndSaveLevelRewardAD(std::string_view levelName, bool getReward) {
  writeFlag(keyOf(levelName, user_data_keys::kRewardAD), getReward);
}

int UserData::GetLevelGift(std::string_view levelName) const { return readNumber(keyOf(levelName, user_data_keys::kRewardGift)); }
void UserData::SetAndSaveLevelGift(std::string_view levelName, int getReward) {
  writeNumber(keyOf(levelName, user_data_keys::kRewardGift), getReward);
}

// Here the fixed part comes first and there is no space: day 3 is kept under "DailyReward3".
bool UserData::GetDailyRewardStatus(int day) const { return readFlag(keyOf(user_data_keys::kDailyReward, std::to_string(day))); }
void UserData::SetAndSaveDailyRewardStatus(int day, bool status) {
  writeFlag(keyOf(user_data_keys::kDailyReward, std::to_string(day)), status);
}

void UserData::RemoveLevelRecord(std::string_view levelName) {
  // The record was written through a scrambled preference, so the entry has to be deleted by its
  // encrypted key; the plain key would not match it.
  prefs::store().deleteKey(PlayerPrefInt::Encrypt(keyOf(levelName, user_data_keys::kRecord)));
  prefs::store().flush();
}

int UserData::GetStatistics(StatisticsName name) const {
  auto key = statisticsKey(name);
  return key ? prefs::store().getInt(*key, 0) : 0;
}

// Stores the value as given; unlike AddStatistics, it does not clamp a negative one.
void UserData::SetStatistics(StatisticsName name, int value) {
  auto key = statisticsKey(name);
  if (!key) return;
  prefs::store().setInt(*key, value);
  prefs::store().flush();
}

void UserData::AddStatistics(StatisticsName name, int value) {
  auto key = statisticsKey(name);
  if (!key) return;
  // Added in 64 bits because an int sum could overflow before the clamp: 2147483647 + 5 is held
  // exactly and then cut to 2147483647, while 3 + -5 becomes 0.
  int64_t sum = static_cast<int64_t>(prefs::store().getInt(*key, 0)) + value;
  prefs::store().setInt(*key, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
  prefs::store().flush();
}
