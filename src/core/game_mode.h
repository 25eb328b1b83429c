#pragma once
// What kind of run the game scene plays.
enum class GameMode {
  None = 0,
  Normal = 1,
  Editor = 2,
  OnlineFake = 3,  // the simulated online match
};
