#pragma once
// One starting posture of the doll, read from a pose file of "PosesRenewRuvo/<vehicle>/" (or
// ".../NoVehicle/"): where the doll's root stands, where every limb lies (world positions and z
// angles), and whether and where the launch arrow shows.
//
//   { "position": [x, y, z], "angle": deg,
//     "names": ["arrow", "spine1", ...], "positions": [[x, y, z], ...], "angles": [deg, ...] }
//
// When the first name is "arrow" that entry is the arrow head's place and the arrow is shown;
// then come the limbs in limb order. Poses are made by tools/make_pose from a posed doll, not
// typed. Read-only once loaded and shared by every doll that uses them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {
class Resources;
}
class Doll;

class DollPose {
 public:
  static constexpr const char* kArrowName = "arrow";
  static constexpr const char* kFolder = "PosesRenewRuvo/";
  static constexpr const char* kNoVehicleFolder = "PosesRenewRuvo/NoVehicle";

  // Applies the pose to a doll that is not simulating yet: the root at the stored position plus
  // the doll's PositionShift, the arrow head shown or hidden, then every entry's object (the
  // first active one of that name at or below the root) at its stored x, y and angle, keeping its
  // own z. Names that match nothing are skipped.
  void Set(Doll& doll) const;

  bool ShowsArrow() const { return !_names.empty() && _names.front() == kArrowName; }

  // A pose from its file; nullopt (logged) when the lists are missing, differ in length, are
  // empty or hold values that are not finite numbers.
  static std::optional<DollPose> FromJson(const nlohmann::json& json, std::string_view name);
  nlohmann::json ToJson() const;
  // Every usable pose file of a folder, in the folder's order (broken ones are skipped, logged).
  static std::vector<std::shared_ptr<const DollPose>> LoadFolder(const engine::Resources& resources,
                                                                 std::string_view folder);

  std::string Name;
  engine::Vec3 _position{};
  float _angle = 0;
  std::vector<std::string> _names;
  std::vector<engine::Vec3> _positions;
  std::vector<float> _angles;
};
