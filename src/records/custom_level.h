#pragma once
// A custom level as stored in its ".lvl" file (CustomLevelsManager) and copied into replays: the
// start zone, the placed items, validity and the editor camera.
//
// Items are shared records: CopyCustomLevel gives a new list of the same LevelItemInfo objects and
// the same image bytes, so a replay's copy costs little; replace an item or the image to change
// one level only, never edit a shared one in place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/custom_vector3.h"
#include "records/level_item_info.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "io/date_time.h"

namespace engine {
class GameObject;
}
class Level;

// What FillLevelItems reads of one live editor item (the editor fills it from its LevelItem).
struct LevelItemState {
  std::string Name;          // LevelItem.Name
  engine::Vec3 Position;     // world position
  engine::Vec3 Rotation;     // world Euler angles, degrees
  engine::Vec3 Scale{1, 1, 1};  // local scale
  int32_t Speed = 0;         // LevelItem.CurrentSpeed
  bool IsKinematic = false;  // LevelItem.IsKinematic
  bool IsIntersected = false;  // LevelItem.IsIntersected: overlaps an item it may not
};

class CustomLevel {
 public:
  using ImageBytes = std::shared_ptr<const std::vector<uint8_t>>;

  explicit CustomLevel(std::string name = {});

  // Sets Name and Image only.
  void Update(std::string name, ImageBytes image);
  // Rebuilds the item records from the editor's live items, in order, and stamps Time.
  void FillLevelItems(const std::vector<LevelItemState>& levelItems, bool stickmanZoneIsIntersected);
  // Same name, image bytes, start zone, items (the same records), validity and camera; Time stays
  // the zero date.
  std::shared_ptr<CustomLevel> CopyCustomLevel() const;
  // Builds the level in the current scene (a "Custom" + Name object with a Level component and the
  // items under it) and moves `floor` with it. Defined with the level rebuild, not here.
  engine::Handle<Level> Load(engine::GameObject& floor) const;

  std::string Name;
  ImageBytes Image;  // PNG of the thumbnail, or null
  io::DateTime Time;
  CustomVector3 StickmanZonePosition{0, 5, 0.1f};
  std::vector<std::shared_ptr<LevelItemInfo>> LevelItemsInfo;
  bool IsValid = false;
  CustomVector3 CameraPosition{-2, -3, -100};
  float CameraOrtho = 14;
};
