#pragma once
// Game state shared across scenes: run-time fields that live as long as the process (every start
// begins with mode Normal, selection None and empty lists) and plain stored counters under their
// readable keys (GameDataPref: Get reads the store, Set stores without flushing).
//
// Main thread only.
#include <map>
#include <string>
#include <vector>

#include "core/game_data_pref.h"
#include "core/game_mode.h"
#include "core/state_screen.h"

class GameData {
 public:
  GameData() = delete;

  // Run-time state, not stored.
  // The prop catalogue's owned flags by catalogue index (1 owned, 0 not), kept by the trial offers
  // to lock the props again afterwards.
  static inline std::map<int, int> listProps;
  // Display name of the simulated opponent.
  static inline std::string nameDollFake = "DollFake";
  static inline GameMode mode = GameMode::Normal;
  static inline StateScreen stateScreen = StateScreen::None;
  // Template names, filled at start-up; vehicles without the "None" ones.
  static inline std::vector<std::string> listNameLevel;
  static inline std::vector<std::string> listNameDoll;
  static inline std::vector<std::string> listNameVehicle;
  // Set when the results screen leaves for the menu after a Normal run; the main screen then
  // opens the level list and clears it.
  static inline bool backToLevel = false;

  // Stored plain preferences.
  static constexpr GameDataPref<int> inEventSpin{"InEventSpin", 0};  // 1 while the ticket-spin event runs
  static constexpr GameDataPref<std::string> nameDoll{"NameDoll", "P1"};  // the player's name in the simulated match

  // Achievement progress (fractions are kept).
  static constexpr GameDataPref<float> totalDismount{"TotalDismount", 0.0f};
  static constexpr GameDataPref<float> scorePoint{"ScorePoint", 0.0f};
  static constexpr GameDataPref<float> breakBoneTime{"BreakBoneTime", 0.0f};
  static constexpr GameDataPref<float> dismemberPart{"DismemberPart", 0.0f};
  static constexpr GameDataPref<float> onAirTime{"OnAirTime", 0.0f};
  static constexpr GameDataPref<float> doFlip{"DoFlip", 0.0f};
  static constexpr GameDataPref<float> breakPartVehicle{"BreakPartVehicle", 0.0f};

  // Achievement tiers: the index of the current tier and the tier flag, per kind.
  static constexpr GameDataPref<int> archiveCurrentDismount{"ArchiveCurrentDismount", 0};
  static constexpr GameDataPref<int> getArchiveDismount{"GetArchiveDismount", 0};
  static constexpr GameDataPref<int> archiveScorePoint{"ArchiveScorePoint", 0};
  static constexpr GameDataPref<int> getArchiveScore{"GetArchiveScore", 0};
  static constexpr GameDataPref<int> archiveCurrentBreakBone{"ArchiveCurrentBreakBone", 0};
  static constexpr GameDataPref<int> getArchiveBreakBone{"GetArchiveBreakBone", 0};
  static constexpr GameDataPref<int> archiveDismemberPart{"ArchiveDismemberPart", 0};
  static constexpr GameDataPref<int> getArchiveDismemberPart{"GetArchiveDismemberPart", 0};
  static constexpr GameDataPref<int> archiveOnAir{"ArchiveOnAir", 0};
  static constexpr GameDataPref<int> getArchiveOnAir{"GetArchiveOnAir", 0};
  static constexpr GameDataPref<int> archiveDoFlip{"ArchiveDoFlip", 0};
  static constexpr GameDataPref<int> getArchiveDoFlip{"GetArchiveDoFlip", 0};
  static constexpr GameDataPref<int> archiveBreakPartVehicle{"ArchiveBreakPartVehicle", 0};
  static constexpr GameDataPref<int> getArchiveBreakPartVehicle{"GetArchiveBreakPartVehicle", 0};

  // Runs since the last trial offer.
  static constexpr GameDataPref<int> totalDismountCurrent{"TotalDismountCurrent", 0};

  // Spell stocks and the times each spell's hint was dismissed.
  static constexpr GameDataPref<int> QZD_ToolThunder{"QZD_ToolThunder", 5};
  static constexpr GameDataPref<int> QZD_ToolFire{"QZD_ToolFire", 5};
  static constexpr GameDataPref<int> QZD_ToolHole{"QZD_ToolHole", 5};
  static constexpr GameDataPref<int> QZD_TutorialThunder{"QZD_TutorialThunder", 0};
  static constexpr GameDataPref<int> QZD_TutorialFire{"QZD_TutorialFire", 0};
  static constexpr GameDataPref<int> QZD_TutorialHole{"QZD_TutorialHole", 0};
};
