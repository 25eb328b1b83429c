#pragma once
// One prop slot of a level: a marker (the slot object's first child, a sprite) where the player
// puts one chosen prop before a run. The level numbers its slots (Init); the game scene places
// the props at the slots and shows the markers only while the player places props.
//
// A tap on the slot (a press that goes down and comes up over one of the slot's colliders, not
// taken by the interface) tells the level, which raises PropPlaceholderClick, and dims the
// marker to alpha 150/255 for good. Show and Hide animate the marker's scale (game time).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Transform;
}
class Level;

namespace prop_placeholder_tuning {
constexpr float kShowDelay = 0.15f;
constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.35f;
constexpr float kTappedAlpha = 150.0f / 255.0f;
}  // namespace prop_placeholder_tuning

class PropPlaceholder : public engine::Component {
 public:
  void awake() override;
  void update() override;
  void onDestroy() override;

  void Init(::Level* level, int index);
  // Marker from scale 0 back to its own size (after a short delay); the slot object is
  // activated at once.
  void Show();
  // Marker shrinks to 0, then the slot object is deactivated; a Show before the end keeps it.
  void Hide();
  // What a tap does (also called by tests and tools without a pointer).
  void Tap();

  ::Level* Level() const { return _level.get(); }
  int Index = 0;

 private:
  // Whether a screen point lies on one of the slot's colliders, seen by the main camera.
  bool UnderPointer(engine::Vec2 screenPoint) const;

  engine::Handle<::Level> _level;
  engine::Handle<engine::GameObject> _child;
  engine::Vec3 _childScale{1, 1, 1};
  bool _pressedOver = false;
};
