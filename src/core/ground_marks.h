#pragma once
// Marks that the level and prop tinting looks for on scene objects. The ground component derives
// from GroundMark (so its sprite takes the player's ground colour); the bounce pad and the piston
// derive from KeepColourMark, so a ground on their object keeps the colour its template gives.
// A component derives from the mark next to engine::Component:
//   class Ground : public engine::Component, public GroundMark { ... };
namespace engine {
class GameObject;
}

class GroundMark {
 public:
  virtual ~GroundMark() = default;
};

class KeepColourMark {
 public:
  virtual ~KeepColourMark() = default;
};

// Whether a live component of the object carries the mark.
bool HasGroundMark(const engine::GameObject& object);
bool HasKeepColourMark(const engine::GameObject& object);
