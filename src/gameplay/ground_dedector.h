#pragma once
// Ground contact of a body that belongs to a jointed structure: every doll limb (DollPart) and
// every vehicle part (VehiclePart, VehicleWheel) derives from it.
//
// A detector keeps whether it touches ground (an object carrying Ground), the detector it last
// bumped into, and the links along the joints between detectors. CheckForGrounded answers
// whether anything reachable through unbroken links and recorded bumps touches ground, so a limb
// whose last bump was a vehicle part grounds the whole doll while that vehicle's wheels roll on
// the ground.
//
// Links are made when a detector is created, from its first joint whose connected body carries
// a detector; they are never removed, a broken joint only makes its link inert. Main thread only.
#include <memory>
#include <vector>

#include "engine/collision.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}
namespace physics {
class Body;
class Joint;
}  // namespace physics

class GroundDedector : public engine::Component {
 public:
  // One joint between two detectors, shared by both.
  struct GdLink {
    int Id = 0;                               // -1, -2, ... from a process-wide counter
    engine::Handle<physics::Joint> Joint;
    engine::Handle<GroundDedector> Parent;    // the detector of the joint's connected body
    engine::Handle<GroundDedector> Child;     // the detector that owns the joint
    // Physics destroys a broken joint, which empties the handle.
    bool IsBroken() const { return !Joint; }
  };

  GroundDedector();

  // When created: the body is taken and the link to the parent detector made. Derived classes
  // call this first.
  void awake() override;
  // Contact start and end keep the touch flag and the bumped detector. Derived classes that
  // override the start call this first.
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionExit(const engine::Collision& collision) override;

  bool CheckForGrounded();
  physics::Body* Rigidbody() const { return _rigidbody.get(); }

  bool TouchGround() const { return _touchGround; }
  GroundDedector* Collided() const { return _collided.get(); }
  const std::vector<std::shared_ptr<GdLink>>& Links() const { return _links; }

  // The Ground on the collision's other object (its collider's object, else its body's object).
  static bool CarriesGround(const engine::Collision& collision);
  // The detector on the collision's other object, in the same order; nullptr when none.
  static GroundDedector* DetectorOf(const engine::Collision& collision);

 private:
  bool Check(GroundDedector& detector);
  bool Visited(int id) const;

  engine::Handle<physics::Body> _rigidbody;
  bool _touchGround = false;
  std::vector<std::shared_ptr<GdLink>> _links;
  // Visited detector identities (positive) and link ids (negative) of the current search.
  std::vector<int> _checkedIds;
  engine::Handle<GroundDedector> _collided;
  int identity_;  // positive, unique per detector
};
