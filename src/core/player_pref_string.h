#pragma once
// A stored text: a text entry in plain mode, the scrambled text itself in scrambled mode.
#include <string>

#include "core/base_player_pref.h"

class PlayerPrefString final : public BasePlayerPref<std::string> {
 public:
  PlayerPrefString(std::string key, bool useCrypt, std::string defaultValue);

  std::string GetFromFile() const override;
  void Save() override;
};
