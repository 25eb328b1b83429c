#pragma once
// A rigid body on its object. Dynamic bodies are moved by the solver and write their pose into
// the object's transform after each step; kinematic bodies move only by their velocity or when
// their transform is moved (they then sweep to the new pose in one step and push what they
// touch); static bodies never move on their own and follow their transform.
//
// Colliders on this object and on objects below it (down to the next Body) belong to this body.
// Mass is explicit (`mass`, default 1) with the rotational inertia taken from the colliders'
// shapes; with `useAutoMass` it is the colliders' density times area instead. The centre of mass
// is the colliders' centroid unless set.
//
// Angles are degrees, angular velocities rad/s, positions world units. Setters work before and
// after the Box2D body exists; forces need the body (a body whose object never became active
// ignores them). Forces and torques on kinematic and static bodies have no effect.
#include "engine/component.h"
#include "engine/math.h"
#include "physics/force_mode.h"
#include "physics/tuning.h"

class b2Body;

namespace physics {

class World;

enum class BodyType { Dynamic, Kinematic, Static };

class Body : public engine::Component {
 public:
  Body() = default;
  ~Body() override;

  BodyType type() const { return type_; }
  void setType(BodyType type);
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  // true: kinematic; false: dynamic.
  void setKinematic(bool kinematic) { setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  float mass() const;
  void setMass(float mass);  // > 0; anything else is logged and ignored
  bool useAutoMass() const { return useAutoMass_; }
  void setUseAutoMass(bool on);
  // Centre of mass in the object's local frame (unscaled, as the body sees it).
  engine::Vec2 centerOfMass() const;
  void setCenterOfMass(engine::Vec2 local);
  void resetCenterOfMass();  // back to the colliders' centroid
  engine::Vec2 worldCenterOfMass() const;
  float inertia() const;  // about the centre of mass

  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);
  // Continuous collision against moving bodies too (static ones always get it); see
  // AntiTunnelling.
  bool bullet() const { return bullet_; }
  void setBullet(bool on);
  // Linear and angular damping, per second: v *= 1 / (1 + dt * drag) each step.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  // Whether drawing interpolates this (dynamic) body between physics steps.
  bool interpolate() const { return interpolate_; }
  void setInterpolate(bool on) { interpolate_ = on; }

  engine::Vec2 velocity() const;
  void setVelocity(engine::Vec2 v);
  float angularVelocity() const;  // rad/s, counter-clockwise positive
  void setAngularVelocity(float w);
  // Velocity of the body at a world point (rotation included).
  engine::Vec2 pointVelocity(engine::Vec2 worldPoint) const;

  // The body's pose: its object's world position and angle as the solver sees them.
  engine::Vec2 position() const;
  float angle() const;
  // Kinematic moves: the body sweeps to the pose during the next step (its transform follows at
  // once). On a dynamic or static body they teleport.
  void movePosition(engine::Vec2 worldPosition);
  void moveRotation(float worldDegrees);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // Forces (see ForceMode). At a point: also turns the body. Relative: in the body's own frame.
  void addForce(engine::Vec2 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(engine::Vec2 force, engine::Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void addRelativeForce(engine::Vec2 localForce, ForceMode mode = ForceMode::Force);
  void addTorque(float torque, ForceMode mode = ForceMode::Force);
  // The explosion push of explosion.h, applied in `mode` at the centre of mass.
  void addExplosionForce(float strength, engine::Vec2 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // The point of this body's solid colliders nearest to `worldPoint` (the point itself when it
  // is inside one; the centre of mass without solid colliders).
  engine::Vec2 closestPoint(engine::Vec2 worldPoint) const;

  // Template fields: "bodyType" ("dynamic", "kinematic", "static"), "isKinematic" (wins over
  // bodyType: true kinematic, false dynamic), "mass",
  // "useAutoMass", "centerOfMass" [x, y], "useGravity", "gravityScale", "fixedRotation",
  // "bullet", "drag", "angularDrag", "interpolate", "velocity" [x, y], "angularVelocity".
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // For the module: the Box2D body, made on first use (nullptr without a world).
  b2Body* box2d() { return ensureCreated(); }
  b2Body* existingBox2d() const { return body_; }
  World* world() const { return world_; }
  void applyMassData();  // after fixtures or mass settings changed
  void forgetWorld();    // the world is going away
  void bodyDestroyedByWorld() { body_ = nullptr; }

  // Sync state kept by the world.
  unsigned syncedVersion = 0;     // chain version of the transform the body was last aligned with
  engine::Vec2 prevPosition{};    // pose at the start of the last step (drawing)
  float prevAngle = 0;            // radians
  bool kinematicMoved = false;    // swept to a new pose during the next step
  bool stepped = false;           // has been through a world step (a new body jumps, it never sweeps)
  engine::Vec2 moveFromPosition{};
  float moveFromAngle = 0;
  engine::Vec2 savedVelocity{};
  float savedAngularVelocity = 0;

 private:
  b2Body* ensureCreated();
  void syncPose() const;  // catches up with a transform written since the last step
  void destroyBox2d();
  bool dynamicReady() const;
  void beginKinematicMove();
  float effectiveGravityScale() const { return useGravity_ ? gravityScale_ : 0.0f; }

  World* world_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::Dynamic;
  float mass_ = tuning::kDefaultMass;
  bool useAutoMass_ = false;
  bool hasCenter_ = false;
  engine::Vec2 center_{};
  bool useGravity_ = true;
  float gravityScale_ = 1;
  bool fixedRotation_ = false;
  bool bullet_ = false;
  float drag_ = 0;
  float angularDrag_ = tuning::kDefaultAngularDrag;
  bool interpolate_ = true;
  engine::Vec2 velocity_{};  // kept until the Box2D body exists
  float angularVelocity_ = 0;
};

}  // namespace physics
