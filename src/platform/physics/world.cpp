/*
 * Runs a Box2D world as a system of one engine. physicsStep takes changed transforms into Box2D,
 * creates waiting joints, turns moved kinematic bodies into velocities, sub-steps, writes poses
 * back, and only then breaks joints and delivers events; lateFrame blends the last two poses for
 * drawing. Each body's syncedVersion links both directions: it holds the chain version last
 * exchanged, so a different sum means the transform was written since. Bodies, colliders and
 * joints are held as plain pointers, so each must be removed before it dies.
 */
#include "physics/world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "physics/b2_convert.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/contact_book.h"
#include "physics/joint.h"
#include "physics/transform_sync.h"

namespace physics {
namespace {

// Plain pointers, added by the constructor and erased by the destructor; World::of searches them
// by engine address.
std::vector<World*>& registry() {
  static std::vector<World*> worlds;
  return worlds;
}

}  // namespace

// Box2D tells us when removing a body takes its fixtures and joints with it.
class World::Listener : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override {
    // Box2D makes these calls only for implicit destruction, not when a joint or fixture is
    // destroyed directly. User data of zero means there is no component to tell.
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->jointDestroyedByWorld();
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer)) c->fixtureDestroyedByWorld();
  }
};

World::World(engine::Engine& engine, WorldSettings settings) : engine_(engine), settings_(settings) {
  if (settings_.subSteps < 1 || settings_.velocityIterations < 1 || settings_.positionIterations < 1) {
    engine::log::warn("Physics settings need at least one sub-step and iteration; the defaults are used");
    // One bad value resets all three counts and keeps only the gravity: 0 sub-steps with 8
    // velocity iterations becomes 4 and 4.
    settings_ = WorldSettings{settings.gravity};
  }
  world_ = std::make_unique<b2World>(toB2(settings_.gravity));
  // Forces are kept through all sub-steps of a physics step and cleared after the last one.
  world_->SetAutoClearForces(false);
  contacts_ = std::make_unique<ContactBook>(layers_);
  listener_ = std::make_unique<Listener>();
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef ground;
  // A default b2BodyDef gives a static body at the origin.
  ground_ = world_->CreateBody(&ground);
  registry().push_back(this);
  engine_.addSystem(this);
}

World::~World() {
  std::erase(registry(), this);
  // The current engine is asked for only if one exists, and the system is removed only when that
  // engine is the one this world joined.
  if (engine::Engine::exists() && &engine::Engine::current() == &engine_) engine_.removeSystem(this);
  for (Body* b : bodies_) b->forgetWorld();
  for (Collider* c : colliders_) c->forgetWorld();
  for (Joint* j : joints_) j->forgetWorld();
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  world_->SetDestructionListener(nullptr);
  // Members die in reverse order of declaration, which would destroy the listeners before world_.
  // Detaching them and resetting here means Box2D never holds a pointer to a dead listener.
  world_.reset();
}

World* World::of(const engine::Engine& engine) {
  for (World* w : registry())
    if (&w->engine_ == &engine) return w;
  return nullptr;
}

engine::Vec2 World::gravity() const { return toVec(world_->GetGravity()); }

void World::setGravity(engine::Vec2 gravity) {
  if (!engine::isFinite(gravity)) {
    engine::log::warnOnce("gravity-nan", "Gravity that is not a number was ignored");
    return;
  }
  settings_.gravity = gravity;
  world_->SetGravity(toB2(gravity));
}

void World::setLayerCollision(int a, int b, bool collide) {
  layers_.setCollides(a, b, collide);
  for (Collider* c : colliders_)
    if (b2Fixture* f = c->fixture()) f->Refilter();
}

// ---- registration ---------------------------------------------------------------------------

void World::addBody(Body& body) {
  // No search for duplicates here, unlike addCollider and addJoint: a body must be added once.
  // Appending may break the parents-first order of writeOrder_, which writeBackPoses restores.
  bodies_.push_back(&body);
  writeOrder_.push_back(&body);
}

void World::removeBody(Body& body) {
  std::erase(bodies_, &body);
  std::erase(writeOrder_, &body);
}

void World::addCollider(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void World::removeCollider(Collider& collider) { std::erase(colliders_, &collider); }

void World::addJoint(Joint& joint) {
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void World::removeJoint(Joint& joint) { std::erase(joints_, &joint); }

void World::rebindCollidersUnder(engine::GameObject& object) {
  // Loops over a copy, so a rebuild that changes colliders_ cannot invalidate the iteration.
  for (Collider* c : std::vector<Collider*>(colliders_)) {
    if (!c->alive() || !c->wantsFixture()) continue;
    engine::GameObject& g = c->gameObject();
    if (&g != &object && !g.isChildOf(object)) continue;
    // Colliders that already sit on the right body keep their fixture; only a missing fixture or a
    // changed owner costs a rebuild.
    if (!c->hasFixture() || c->attachedBody() != g.getComponentInParent<Body>()) c->rebuild();
  }
}

void World::queueJointBreak(engine::GameObject& owner, float force) { breaks_.push_back({&owner, force}); }

// ---- the step ---------------------------------------------------------------------------------

void World::syncTransforms() {
  for (Body* b : bodies_) {
    b2Body* bb = b->existingBox2d();
    if (!bb) continue;
    if (!b->alive()) {
      // Destroyed this frame: out of the simulation until its hooks remove it.
      if (bb->IsEnabled()) bb->SetEnabled(false);
      continue;
    }
    if (bb->IsEnabled()) syncBody(*b);
  }
  for (Collider* c : std::vector<Collider*>(colliders_)) c->sync();
}

void World::syncBody(Body& b) {
  b2Body* bb = b.existingBox2d();
  // During the sub-steps Box2D is in charge of the poses, so a transform written then waits for a
  // later sync.
  if (!bb || stepping_) return;
  unsigned v = chainVersion(b.gameObject());
  if (v == b.syncedVersion) return;
  b.syncedVersion = v;
  Pose p = worldPose(b.gameObject());
  // The start pose is recorded only once per step: writes to x = 1 and then x = 3, with a query
  // between them, still sweep from the original x. A body that has not been through a step is
  // simply placed, so its first placement pushes nothing.
  if (bb->GetType() == b2_kinematicBody && !b.kinematicMoved && b.stepped) {
    b.kinematicMoved = true;
    b.moveFromPosition = toVec(bb->GetPosition());
    b.moveFromAngle = bb->GetAngle();
  }
  bb->SetTransform(toB2(p.position), p.angle);
  // SetTransform does not wake a body, and one teleported in its sleep would hang where it was
  // put.
  if (bb->GetType() == b2_dynamicBody) bb->SetAwake(true);
}

void World::createPendingJoints() {
  // A joint that still does not exist after this call is tried again at the next step.
  for (Joint* j : std::vector<Joint*>(joints_))
    if (j->alive() && !j->exists() && j->isActiveAndEnabled()) j->tryCreate();
}

void World::prepareKinematicMoves(float dt) {
  moves_.clear();
  for (Body* b : bodies_) {
    if (!b->kinematicMoved) continue;
    b2Body* bb = b->existingBox2d();
    if (!bb || bb->GetType() != b2_kinematicBody || !bb->IsEnabled()) {
      b->kinematicMoved = false;
      continue;
    }
    // Back to where it was, with the velocity that reaches the new pose in this step.
    Move m{b, toVec(bb->GetPosition()), bb->GetAngle(), toVec(bb->GetLinearVelocity()), bb->GetAngularVelocity()};
    moves_.push_back(m);
    bb->SetTransform(toB2(b->moveFromPosition), b->moveFromAngle);
    // Moving from x = 0 to x = 0.1 in a step of 0.02 s gives 5 units/s, spread over all the
    // sub-steps.
    bb->SetLinearVelocity(toB2((m.target - b->moveFromPosition) / dt));
    // The short way round: a transform angle written as -1 after 359 is a turn of 2 degrees.
    bb->SetAngularVelocity(std::remainder(m.targetAngle - b->moveFromAngle, 2.0f * b2_pi) / dt);
    bb->SetAwake(true);
  }
}

void World::finishKinematicMoves() {
  for (const Move& m : moves_) {
    b2Body* bb = m.body->existingBox2d();
    m.body->kinematicMoved = false;
    if (!bb) continue;
    // Exactly on target (Box2D clamps very fast sweeps), then the body's own velocity again.
    bb->SetTransform(toB2(m.target), m.targetAngle);
    bb->SetLinearVelocity(toB2(m.velocity));
    bb->SetAngularVelocity(m.angularVelocity);
  }
  moves_.clear();
}

void World::applyJointDrives(float dt) {
  for (Joint* j : joints_)
    if (j->exists() && j->alive()) {
      j->applyDrive(dt);
      j->beginStep();
    }
}

void World::trackJointReactions(float invDt) {
  for (Joint* j : joints_)
    if (j->exists()) j->trackReaction(invDt);
}

void World::writeBackPoses() {
  // Parents before children: a child's world pose is only right once its parent is written.
  depths_.resize(writeOrder_.size());
  bool sorted = true;
  // Depths are checked at every step, since objects can get new parents. Depths 0, 2, 1 fail at
  // the third entry and cause a sort; the stable sort keeps registration order among equals.
  for (size_t i = 0; i < writeOrder_.size(); ++i) {
    depths_[i] = depth(writeOrder_[i]->gameObject());
    if (i > 0 && depths_[i] < depths_[i - 1]) sorted = false;
  }
  if (!sorted)
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](Body* x, Body* y) { return depth(x->gameObject()) < depth(y->gameObject()); });

  for (Body* b : writeOrder_) {
    b2Body* bb = b->existingBox2d();
    if (!bb || !bb->IsEnabled() || !b->alive()) continue;
    engine::GameObject& g = b->gameObject();
    if (bb->GetType() == b2_dynamicBody) {
      // Asleep and not carried by a parent written above: the transform is still right.
      if (!bb->IsAwake() && chainVersion(g) == b->syncedVersion) continue;
    } else if (bb->GetType() == b2_kinematicBody) {
      // A kinematic body swept by its transform has its own velocity back by now. If that is zero,
      // the transform already holds the target and needs no write.
      if (bb->GetLinearVelocity().LengthSquared() == 0.0f && bb->GetAngularVelocity() == 0.0f) continue;
    } else {
      continue;
    }
    writeWorldPose(g, {toVec(bb->GetPosition()), bb->GetAngle()});
    // Must follow the write, which changes the version itself. Otherwise the next sync would take
    // the world's own write for a move by code, and would set the pose again and wake the body.
    b->syncedVersion = chainVersion(g);
  }
}

void World::breakJoints() {
  for (Joint* j : std::vector<Joint*>(joints_))
    if (j->exists() && j->alive()) j->checkBreak();
}

void World::deliverJointBreaks() {
  std::vector<JointBreak> breaks;
  // Breaks queued by a handler go into the emptied list and are delivered after a later step, so
  // this loop always ends.
  breaks.swap(breaks_);
  for (const JointBreak& b : breaks) {
    engine::GameObject* g = b.owner.get();
    if (!g || !g->activeInHierarchy()) continue;
    // Indexed, with the size read again each time, because a handler may add or remove components.
    for (size_t i = 0; i < g->components().size(); ++i) {
      engine::Component* c = g->components()[i].get();
      if (c->isActiveAndEnabled()) c->onJointBreak(b.force);
    }
  }
}

void World::physicsStep(float dt) {
  // Written this way round so that a NaN is refused along with zero and negative steps; dt is a
  // divisor below.
  if (!(dt > 0.0f)) return;
  syncTransforms();
  createPendingJoints();
  for (Body* b : bodies_)
    if (b2Body* bb = b->existingBox2d()) {
      // Taken after the sync, so a teleport made by code is not smoothed into a glide from the old
      // place.
      b->prevPosition = toVec(bb->GetPosition());
      b->prevAngle = bb->GetAngle();
    }
  prepareKinematicMoves(dt);
  applyJointDrives(dt);

  float h = dt / static_cast<float>(settings_.subSteps);
  stepping_ = true;
  for (int i = 0; i < settings_.subSteps; ++i) {
    world_->Step(h, settings_.velocityIterations, settings_.positionIterations);
    // Runs after every sub-step, because Box2D keeps only the latest solve's joint impulses. With
    // 0.02 s and 4 sub-steps, h is 0.005 and the inverse passed is 200.
    trackJointReactions(1.0f / h);
  }
  stepping_ = false;
  world_->ClearForces();
  finishKinematicMoves();
  for (Body* b : bodies_) b->stepped = true;

  // Poses are written before any event goes out, so handlers see transforms that match the
  // finished step.
  writeBackPoses();
  breakJoints();
  contacts_->absorb();
  contacts_->overlapPass(*world_, colliders_);
  contacts_->refreshStays();
  contacts_->deliver();
  deliverJointBreaks();
}

void World::lateFrame() {
  const engine::Time& t = engine_.time();
  float alpha = engine::clamp01(t.fixedAlpha);
  int frame = static_cast<int>(t.frameCount);
  for (Body* b : bodies_) {
    b2Body* bb = b->existingBox2d();
    if (!bb || !b->interpolate() || bb->GetType() != b2_dynamicBody || !bb->IsEnabled() || !b->alive()) continue;
    engine::GameObject& g = b->gameObject();
    // Moved by code since the step: drawn where the code put it.
    if (chainVersion(g) != b->syncedVersion) continue;
    engine::Vec2 cur = toVec(bb->GetPosition());
    float curAngle = bb->GetAngle();
    if (cur == b->prevPosition && curAngle == b->prevAngle) continue;
    // From 1.0 to 1.2 with alpha 0.25 this draws at 1.05: the picture trails the simulation by up
    // to one step. Only the draw pose is set; the body keeps its pose.
    engine::Vec2 pos = engine::lerp(b->prevPosition, cur, alpha);
    float angle = engine::lerp(b->prevAngle, curAngle, alpha) * engine::kRadToDeg;
    g.transform().setDrawPose(pos, angle, frame);
  }
}

}  // namespace physics
