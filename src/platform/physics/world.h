#pragma once
// The physics world: Box2D 2.4.1 in the plane z = 0, plugged into the engine's physics step.
//
// Make one World per Engine, after the engine and before any object with a Body or collider:
//
//   engine::Engine engine;
//   physics::World world(engine);   // adds itself as a system; removes itself when destroyed
//
// Who is authoritative: dynamic bodies drive their transforms (the world writes their pose back
// after every step); kinematic and static bodies follow theirs. Writing the transform of a
// dynamic body teleports it (velocity kept). A kinematic body whose transform was changed by
// code or a tween gets, for one step, the velocity that takes it to the new pose, so it pushes
// what it touches.
//
// Each physics step: joint springs and motors; the Box2D step, sub-stepped; poses written back
// from moving bodies; joint breaks; then the buffered contact, trigger and joint-break events
// are delivered to the components of live objects (onCollisionEnter/Stay/Exit,
// onTriggerEnter/Stay/Exit, onJointBreak). Nothing changes the Box2D world inside a Box2D
// callback; handlers may change anything, since they run after the step, and what their
// changes cause is reported after the next one. An exit also reaches the survivor when the other
// side was destroyed. Each frame dynamic bodies get an interpolated draw pose, so slow motion
// draws smoothly.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"
#include "physics/layers.h"
#include "physics/queries.h"
#include "physics/tuning.h"

class b2World;
class b2Body;

namespace physics {

class Body;
class Collider;
class Joint;
class ContactBook;

struct WorldSettings {
  engine::Vec2 gravity = tuning::kGravity;            // units/s^2
  int subSteps = tuning::kSubSteps;                   // Box2D steps per physics step (>= 1)
  int velocityIterations = tuning::kVelocityIterations;
  int positionIterations = tuning::kPositionIterations;
};

class World : public engine::System {
 public:
  explicit World(engine::Engine& engine, WorldSettings settings = {});
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world plugged into `engine`, or nullptr.
  static World* of(const engine::Engine& engine);

  engine::Engine& engine() const { return engine_; }
  const WorldSettings& settings() const { return settings_; }

  engine::Vec2 gravity() const;
  void setGravity(engine::Vec2 gravity);

  const Layers& layers() const { return layers_; }
  // Changes the collision matrix and refilters every collider.
  void setLayerCollision(int a, int b, bool collide);

  // Queries. Results are in a fixed order (the order in which the colliders' shapes were made)
  // and include each matching collider once. The pointers stay valid until the end of the
  // frame; keep Handles instead. Transforms changed since the last step are taken into account.
  std::vector<Collider*> overlapCircle(engine::Vec2 centre, float radius, uint32_t layerMask = Layers::kAll,
                                       QueryTriggers triggers = QueryTriggers::Include);
  std::vector<Collider*> overlapPoint(engine::Vec2 point, uint32_t layerMask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::Include);
  // The closest hit along `direction` (normalised here) within maxDistance. A ray starting
  // inside a collider does not hit that collider.
  std::optional<RaycastHit> raycast(engine::Vec2 origin, engine::Vec2 direction, float maxDistance,
                                    uint32_t layerMask = Layers::kAll, QueryTriggers triggers = QueryTriggers::Include);

  // Brings Box2D in line with transforms written by code since the last step (run before each
  // step and each query; call it yourself only in tests or tools).
  void syncTransforms();
  // The same for one body (its pose-dependent calls use it).
  void syncBody(Body& body);

  // engine::System
  void physicsStep(float dt) override;
  void lateFrame() override;

  // For the components of this module.
  b2World& box2d() { return *world_; }
  b2Body* groundBody() { return ground_; }
  bool stepping() const { return stepping_; }
  uint64_t nextFixtureSerial() { return ++fixtureSerial_; }
  void addBody(Body& body);
  void removeBody(Body& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  // A body appeared or went: colliders below it may belong to another body now.
  void rebindCollidersUnder(engine::GameObject& object);
  // Queues a joint-break event for the owner's components.
  void queueJointBreak(engine::GameObject& owner, float force);
  const std::vector<Collider*>& colliders() const { return colliders_; }

 private:
  class Listener;
  void createPendingJoints();
  void prepareKinematicMoves(float dt);
  void finishKinematicMoves();
  void applyJointDrives(float dt);
  void trackJointReactions(float subDt);
  void writeBackPoses();
  void breakJoints();
  void deliverJointBreaks();

  engine::Engine& engine_;
  WorldSettings settings_;
  Layers layers_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactBook> contacts_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  bool stepping_ = false;
  uint64_t fixtureSerial_ = 0;

  // In registration order, which keeps every pass deterministic.
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  std::vector<Body*> writeOrder_;  // bodies_, parents before children
  std::vector<int> depths_;

  struct Move {  // a kinematic sweep of the current step
    Body* body;
    engine::Vec2 target;
    float targetAngle;
    engine::Vec2 velocity;  // the body's own, given back after the step
    float angularVelocity;
  };
  std::vector<Move> moves_;

  struct JointBreak {
    engine::Handle<engine::GameObject> owner;
    float force;
  };
  std::vector<JointBreak> breaks_;
};

}  // namespace physics
