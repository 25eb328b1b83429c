#pragma once
// A stored switch. Plain mode keeps an integer entry, 1 for true and 0 for false, and reads true
// only for exactly 1 (so a stored 2 reads false). Scrambled mode keeps the text "True"/"False",
// read back in any letter case.
#include <string>

#include "core/base_player_pref.h"

class PlayerPrefBool final : public BasePlayerPref<bool> {
 public:
  PlayerPrefBool(std::string key, bool useCrypt, bool defaultValue);

  bool GetFromFile() const override;
  void Save() override;
};
