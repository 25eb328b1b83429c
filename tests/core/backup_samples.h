#pragma once
// Small records for the backup tests: a custom level with an item and a thumbnail, a replay with
// curves, events of every parameter kind and a level copy, and run records with and without
// spawned ids. Each differs by its arguments, so a mixed-up entry shows.
#include <memory>
#include <string>
#include <vector>

#include "records/custom_level.h"
#include "io/date_time.h"
#include "records/dismount_data.h"
#include "records/replay.h"

namespace backup_samples {

inline io::DateTime at(int64_t seconds) {
  return io::DateTime{io::DateTime::kUnixEpochTicks + seconds * io::DateTime::kTicksPerSecond, io::DateTimeKind::Local};
}

inline std::shared_ptr<CustomLevel> level(const std::string& name, float itemX) {
  auto l = std::make_shared<CustomLevel>(name);
  l->Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x89, 'P', 'N', 'G', 7});
  l->Time = at(1000);
  l->StickmanZonePosition = {itemX, 8, 0.1f};
  l->LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>("Saw", engine::Vec3{itemX, 2, 0}, engine::Vec3{0, 0, 30},
                                                              engine::Vec3{1, 2, 1}, -2, true));
  l->IsValid = true;
  l->CameraOrtho = 9;
  return l;
}

inline std::shared_ptr<Replay> replay(float firstValue, const CustomLevel* customLevel = nullptr) {
  auto r = std::make_shared<Replay>(customLevel);
  auto curve = std::make_shared<ReplayCurve>("Doll/Body", "Transform", "localPosition.x", nullptr);
  for (int k = 0; k < 3; ++k) curve->Keys.push_back({k * 0.02f, firstValue + static_cast<float>(k)});
  r->Curves.push_back(curve);
  r->Events.push_back(std::make_shared<ReplayEvent>(0.25f, "Doll/Body", "ShowBone", 12.5f));
  r->Events.push_back(std::make_shared<ReplayEvent>(0.5f, "Doll/Head", "Scream", std::string("Ааа!")));
  r->Events.push_back(std::make_shared<ReplayEvent>(0.75f, "Bomb", "Blow", std::monostate{}));
  return r;
}

inline DismountData runRecord(int64_t seconds, int score, bool withSpawned) {
  DismountData d("Stick", "Canyon", 2, "Buggy", {"Saw", ""}, score);
  d.Time = at(seconds);
  if (withSpawned) d.SpawnedIds = std::vector<std::vector<int32_t>>{{3, 1}, {}};
  return d;
}

}  // namespace backup_samples
