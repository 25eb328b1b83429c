#pragma once
// LevelItem: the root component of every level-editor item template ("LevelEditorItemsRenew/")
// and of the editor's start zone. The root holds the editing shape (a trigger collider, no body)
// and the item's editor settings; the level object proper sits below it as the content, which a
// played custom level keeps while the root is discarded.
//
// Clicks: a press on the item (the topmost item under the pointer, never through a widget) that
// the pointer leaves by no more than 10 pixels before its release over the same item raises
// OnLevelItemClicked. Overlaps: root triggers of two items see each other through the physics
// overlap pass; an item that may not overlap turns its red marker on while another item's root
// collider touches it.
//
// Template fields: "order", "isAspect", "isIntersectable", "isRotatable", "isScalable",
// "isStickmanZone", "isKinematic", "defaultSpeed", "maxSpeed", "speedMultiplier", "content" (path),
// "intersectedSprite" (path), "isAllowParticles", "scaleX", "scaleY", "vtY".
//
// While editing, nothing of the content may fall or collide: when the item is created its
// content's bodies become kinematic and its enabled colliders are turned off and remembered
// (EditingColliders). A played level turns exactly those on again, so colliders the content
// keeps off for its own reasons (a crate's fragments) stay off.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace physics {
class Collider;
}

namespace level_item_tuning {
constexpr float kClickSlopPx = 10.0f;  // pointer travel that still counts as a tap
}

class LevelItem : public engine::Component {
 public:
  engine::Signal<LevelItem&> OnLevelItemClicked;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;
  void onTriggerExit(const engine::TriggerContact& contact) override;

  // World position, world rotation from Euler angles (z only in the plane), local scale, then
  // the speed; the red marker is brought in line with the overlap flag.
  void SetItem(engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale, int speed);
  // Clamped to -MaxSpeed..MaxSpeed and written to the first saw and the first spinner found.
  void SetCurrentSpeed(int speed);

  // The template's name: the object's name without "(Clone)".
  std::string Name() const;
  int Order() const { return _order; }
  bool IsAspect() const { return _isAspect; }
  bool IsIntersectable() const { return _isIntersectable; }
  bool IsIntersected() const { return _isIntersected; }
  void SetIsIntersected(bool intersected);
  bool IsRotatable() const { return _isRotatable; }
  bool IsScalable() const { return _isScalable; }
  bool IsStickmanZone() const { return _isStickmanZone; }
  bool IsKinematic() const { return _isKinematic; }
  int DefaultSpeed() const { return _defaultSpeed; }
  int MaxSpeed() const { return _maxSpeed; }
  int CurrentSpeed() const { return _currentSpeed; }
  engine::GameObject* Content() const { return _content.get(); }
  physics::Collider* Collider() const { return _collider.get(); }
  void SetCollider(physics::Collider* collider);
  // The content colliders turned off for editing (live ones only).
  std::vector<physics::Collider*> EditingColliders() const;
  // Other items' colliders now listed as overlapping this one (tests).
  size_t OverlapCount() const { return _collidersEnter.size(); }

  // The item a press at this world point goes to: the live, active item whose root collider
  // holds the point, nearest the camera (lowest z), then the one placed last; nullptr for none.
  static LevelItem* TopmostAt(engine::Engine& engine, engine::Vec2 worldPoint);

  float scaleX = 1;
  float scaleY = 1;
  float vtY = 0;

 private:
  engine::Routine StopParticlesAfterFirstFrame();
  void HoldContentStill();
  bool PointerOnThis() const;

  int _order = 0;
  bool _isAspect = false;
  bool _isIntersectable = false;
  bool _isRotatable = false;
  bool _isScalable = false;
  bool _isStickmanZone = false;
  bool _isKinematic = false;
  int _defaultSpeed = 0;
  int _maxSpeed = 0;
  float _speedMultiplier = 0;
  bool _isAllowParticles = false;
  int _currentSpeed = 0;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _intersectedSprite;
  std::vector<engine::Handle<physics::Collider>> _editingColliders;
  engine::Handle<physics::Collider> _collider;
  std::vector<engine::Handle<engine::Component>> _collidersEnter;
  bool _isIntersected = false;
  engine::Vec2 _startMousePosition{};
  bool _canClick = false;
  uint64_t _placement = 0;  // creation order, for picks among equal depths
};
