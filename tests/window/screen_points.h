#pragma once
// Where the game's own layouts put what the window test clicks and looks at, for a screen size:
// the layouts (resources/Scenes, resources/UI) are laid out by the game's interface code in a
// headless copy of the game in the test process, so no pixel position is guessed.
#include <string>

#include "frontend/screen_boxes.h"

namespace window_test {

struct ScreenPoints {
  std::string firstLevel;         // the name of the menu's first level
  screen_boxes::Box dailyClose;   // the daily rewards' close button (a first start opens them)
  screen_boxes::Box hubPlay;      // the hub's play button, which opens the level list
  screen_boxes::Box level;        // the first level's play button on its tile
  screen_boxes::Box play;         // the HUD's play button
  screen_boxes::Box powerBar;     // the launch power it charges
  screen_boxes::Box pause;        // the HUD's pause button
  screen_boxes::Box character;    // the HUD's character button, there only while aiming
  screen_boxes::Box restart;      // the results screen's restart button
};

// Lays the menu and the game scene out at width x height; throws when a widget is missing.
ScreenPoints screenPoints(int width, int height);

}  // namespace window_test
