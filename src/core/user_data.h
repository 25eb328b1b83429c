#pragma once
// The player's persistent state: wallet, goal position, settings switches, looks, event tickets,
// keyed records per item, level and day, and the lifetime statistics.
//
// One instance lives for the whole process (held by the data hub). The eleven members are
// scrambled typed preferences read once, when the object is made; change one with SetAndSave, or
// with Set/Add followed by Save or Revert. Keyed records are read and written through throw-away
// scrambled preferences, each write flushing the store. Statistics are plain integer entries.
//
// Main thread only.
#include <string>
#include <string_view>

#include "core/player_pref_bool.h"
#include "core/player_pref_float.h"
#include "core/player_pref_int.h"
#include "core/statistics_name.h"

namespace user_data_keys {
// Suffixes and prefixes of the keyed records: the record of item "Saw" is "Saw HasBought".
constexpr std::string_view kHasBought = " HasBought";
constexpr std::string_view kSpin = " Spin";
constexpr std::string_view kRecord = " Record";
constexpr std::string_view kProgress = " Progress";
constexpr std::string_view kRewardAD = " RewardAD";
constexpr std::string_view kRewardGift = " RewardGift";
constexpr std::string_view kDailyReward = "DailyReward";
constexpr std::string_view kStatistics = "Statistics: ";
}  // namespace user_data_keys

class UserData {
 public:
  // Reads the eleven members from the store.
  UserData();
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  PlayerPrefInt& Coins() { return coins_; }
  PlayerPrefInt& GoalIndex() { return goalIndex_; }
  PlayerPrefFloat& GoalValue() { return goalValue_; }
  PlayerPrefBool& Sound() { return sound_; }
  PlayerPrefBool& SlowMo() { return slowMo_; }
  PlayerPrefInt& PlayedTime() { return playedTime_; }
  PlayerPrefInt& BackGroundColor() { return backGroundColor_; }
  PlayerPrefInt& GroundColor() { return groundColor_; }
  PlayerPrefInt& ParallaxElement() { return parallaxElement_; }
  PlayerPrefInt& Ticket() { return ticket_; }
  PlayerPrefInt& CurrenTicket() { return currenTicket_; }

  const PlayerPrefInt& Coins() const { return coins_; }
  const PlayerPrefInt& GoalIndex() const { return goalIndex_; }
  const PlayerPrefFloat& GoalValue() const { return goalValue_; }
  const PlayerPrefBool& Sound() const { return sound_; }
  const PlayerPrefBool& SlowMo() const { return slowMo_; }
  const PlayerPrefInt& PlayedTime() const { return playedTime_; }
  const PlayerPrefInt& BackGroundColor() const { return backGroundColor_; }
  const PlayerPrefInt& GroundColor() const { return groundColor_; }
  const PlayerPrefInt& ParallaxElement() const { return parallaxElement_; }
  const PlayerPrefInt& Ticket() const { return ticket_; }
  const PlayerPrefInt& CurrenTicket() const { return currenTicket_; }

  // Keyed records; each write stores and flushes at once. A custom level's record uses
  // "Custom" followed by the level's name as its level name.
  bool GetItemBuyStatus(std::string_view itemName) const;
  void SetAndSaveItemBuyStatus(std::string_view itemName, bool status);
  bool GetItemSpinBuyStatus(std::string_view itemName) const;
  void SetAndSaveSpinItemBuyStatus(std::string_view itemName, bool status);
  int GetLevelRecord(std::string_view levelName) const;
  void SetAndSaveLevelRecord(std::string_view levelName, int score);
  int GetLevelProgess(std::string_view levelName) const;
  void SetAndSaveLevelProgress(std::string_view levelName, int progress);
  bool GetLevelRewardAD(std::string_view levelName) const;
  void SetAndSaveLevelRewardAD(std::string_view levelName, bool getReward);
  int GetLevelGift(std::string_view levelName) const;
  void SetAndSaveLevelGift(std::string_view levelName, int getReward);
  bool GetDailyRewardStatus(int day) const;
  void SetAndSaveDailyRewardStatus(int day, bool status);
  // Deletes the level's stored record and flushes; it then reads 0.
  void RemoveLevelRecord(std::string_view levelName);

  // Statistics: plain integer entries, 0 when absent. Set and Add flush the store. Add clamps a
  // negative sum to 0 and saturates at the int maximum. A value outside the enum is skipped and
  // logged once (it reads 0).
  int GetStatistics(StatisticsName name) const;
  void SetStatistics(StatisticsName name, int value);
  void AddStatistics(StatisticsName name, int value);

 private:
  PlayerPrefInt coins_;
  PlayerPrefInt goalIndex_;
  PlayerPrefFloat goalValue_;
  PlayerPrefBool sound_;
  PlayerPrefBool slowMo_;
  PlayerPrefInt playedTime_;
  PlayerPrefInt backGroundColor_;
  PlayerPrefInt groundColor_;
  PlayerPrefInt parallaxElement_;
  PlayerPrefInt ticket_;
  PlayerPrefInt currenTicket_;
};
