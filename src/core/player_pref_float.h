#pragma once
// A stored 32-bit float. Plain mode keeps a float entry. Scrambled mode keeps its text, written
// the same on every machine: "." as the decimal point and the fewest digits that read back as the
// same float; a "," is accepted on reading too.
//
// A value that is not a finite number is never taken: Set and Add then change nothing (logged
// once), so a broken computation cannot poison the stored progress.
#include <string>

#include "core/base_player_pref.h"

class PlayerPrefFloat final : public BasePlayerPref<float> {
 public:
  PlayerPrefFloat(std::string key, bool useCrypt, float defaultValue);

  void Set(float value) override;
  float GetFromFile() const override;
  void Save() override;
  // Grows Value by `value` in memory; nothing is written.
  void Add(float value);
};
