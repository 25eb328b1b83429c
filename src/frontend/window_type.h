#pragma once
// Which selection window is open: the catalogue it lists.
enum class WindowType {
  Props = 0,
  Vehicles = 1,
  Doll = 2,
};
