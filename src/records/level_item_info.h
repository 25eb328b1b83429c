#pragma once
// One placed item of a custom level, as stored: the item template's name in
// "LevelEditorItemsRenew", its world placement and its settings.
#include <cstdint>
#include <string>
#include <utility>

#include "records/custom_vector3.h"
#include "engine/math.h"

class LevelItemInfo {
 public:
  LevelItemInfo() = default;
  LevelItemInfo(std::string name, engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale, int32_t speed,
                bool isKinematic)
      : Name(std::move(name)),
        Position(position),
        Rotation(rotation),
        Scale(scale),
        Speed(speed),
        IsKinematic(isKinematic) {}

  std::string Name;        // template name, without the engine's clone suffix
  CustomVector3 Position;  // world position
  CustomVector3 Rotation;  // world Euler angles, degrees
  CustomVector3 Scale;     // local scale
  int32_t Speed = 0;       // the item's speed setting, within -max..max of its template
  bool IsKinematic = false;
};
