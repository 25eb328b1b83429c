#pragma once
// One recording: the curves of the recorded properties, the recorded events (in time order) and,
// for a custom level, a copy of the level without its thumbnail.
#include <memory>
#include <vector>

#include "records/custom_level.h"
#include "records/replay_curve.h"
#include "records/replay_event.h"

class Replay {
 public:
  // Copies the level (CopyCustomLevel, same name, no image) when one is given.
  explicit Replay(const ::CustomLevel* customLevel = nullptr);

  std::vector<std::shared_ptr<ReplayCurve>> Curves;
  std::vector<std::shared_ptr<ReplayEvent>> Events;
  std::shared_ptr<::CustomLevel> CustomLevel;  // null for a built-in level
};
