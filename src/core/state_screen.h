#pragma once
// Which selection list the menu shows and refreshes when it comes back.
enum class StateScreen {
  None = 0,
  Level = 1,
  Doll = 2,
  Vehicle = 3,
  Prop = 4,
};
