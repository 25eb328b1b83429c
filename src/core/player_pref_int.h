#pragma once
// A stored 32-bit integer. Plain mode keeps an integer entry; scrambled mode keeps its decimal
// text ("-" before a negative value).
#include <cstdint>
#include <string>

#include "core/base_player_pref.h"

class PlayerPrefInt final : public BasePlayerPref<int32_t> {
 public:
  PlayerPrefInt(std::string key, bool useCrypt, int32_t defaultValue);

  int32_t GetFromFile() const override;
  void Save() override;
  // Grows Value by `value` in memory, saturating at the ends of the int range; nothing is written.
  void Add(int32_t value);
};
