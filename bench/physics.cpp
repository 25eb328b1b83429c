// The physics layer against raw Box2D on one scene: a 14-body jointed ragdoll gripping a 3-part
// vehicle with two motor wheels, 60 loose boxes and a ground. The same scene is built twice,
// once from our components and once straight in Box2D with the same settings, springs and
// motors, and both are stepped for the same number of physics steps.
//
//   bench_physics           steps a second for both and their ratio (target: ours <= 1.3 x raw)
//   bench_physics --tune    the raw scene under several sub-step and iteration settings, with
//                           the quality measures the settings in physics/tuning.h were chosen by
#include <box2d/box2d.h>

#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "physics/hinge_spring.h"
#include "physics/physics.h"

namespace {

using engine::Vec2;
constexpr float kStep = engine::Time::kFixedStep;

// ---- the scene, as data ---------------------------------------------------------------------

struct BodyDesc {
  std::string name;
  physics::BodyType type;
  Vec2 pos;
  bool circle;
  Vec2 size;  // box: full size; circle: radius in x
  float mass;
  Vec2 velocity{};
  int layer = 0;  // 0 world, 8 vehicle, 9 doll: 8 and 9 meet only layer 0, as while gripping
};

constexpr int kVehicleLayer = 8, kDollLayer = 9;

struct JointDesc {
  int own, connected;  // indices; connected -1: the world
  Vec2 anchor;         // world
  bool hinge;
  float minDeg = 0, maxDeg = 0;
  bool limits = false;
  bool motor = false;
  float motorSpeedDeg = 0, motorTorque = 0;
  bool spring = false;
  float k = 0, c = 0;
};

struct Scene {
  std::vector<BodyDesc> bodies;
  std::vector<JointDesc> joints;
};

// `speed`: the run-up of vehicle and doll; `launch`: an extra throw of the doll alone.
Scene makeScene(float speed, float launch) {
  Scene s;
  auto add = [&](BodyDesc b) {
    s.bodies.push_back(b);
    return static_cast<int>(s.bodies.size()) - 1;
  };
  add({"ground", physics::BodyType::Static, {60, -0.5f}, false, {200, 1}, 1});
  // Vehicle: chassis, seat and bumper welded together, two wheels on motors.
  int chassis = add({"chassis", physics::BodyType::Dynamic, {0, 1.2f}, false, {3, 0.4f}, 8, {speed, 0}, kVehicleLayer});
  int seat = add({"seat", physics::BodyType::Dynamic, {-0.6f, 1.65f}, false, {0.8f, 0.5f}, 2, {speed, 0}, kVehicleLayer});
  int bumper = add({"bumper", physics::BodyType::Dynamic, {1.7f, 1.2f}, false, {0.4f, 0.6f}, 1, {speed, 0}, kVehicleLayer});
  s.joints.push_back({seat, chassis, {-0.6f, 1.4f}, false});
  s.joints.push_back({bumper, chassis, {1.5f, 1.2f}, false});
  for (float x : {-1.1f, 1.1f}) {
    int w = add({"wheel", physics::BodyType::Dynamic, {x, 0.5f}, true, {0.5f, 0.5f}, 1, {speed, 0}, kVehicleLayer});
    JointDesc j{w, chassis, {x, 0.5f}, true};
    j.motor = true;
    j.motorSpeedDeg = -1800;
    j.motorTorque = 15;
    s.joints.push_back(j);
  }
  // Ragdoll: 14 limbs, each on a limited, sprung hinge to its parent limb.
  struct Limb {
    const char* name;
    int parent;  // index into the limb list
    Vec2 centre, size, joint;
    float mass;
  };
  const Limb limbs[] = {
      {"spine1", -1, {-0.6f, 2.2f}, {0.3f, 0.5f}, {}, 2},
      {"spine2", 0, {-0.6f, 2.7f}, {0.3f, 0.5f}, {-0.6f, 2.45f}, 2},
      {"spine3", 1, {-0.6f, 3.2f}, {0.3f, 0.5f}, {-0.6f, 2.95f}, 2},
      {"armLU", 2, {-0.6f, 3.05f}, {0.15f, 0.5f}, {-0.6f, 3.3f}, 0.5f},
      {"armLL", 3, {-0.6f, 2.55f}, {0.12f, 0.5f}, {-0.6f, 2.8f}, 0.4f},
      {"armRU", 2, {-0.55f, 3.05f}, {0.15f, 0.5f}, {-0.55f, 3.3f}, 0.5f},
      {"armRL", 5, {-0.55f, 2.55f}, {0.12f, 0.5f}, {-0.55f, 2.8f}, 0.4f},
      {"head", 2, {-0.6f, 3.7f}, {0.45f, 0.45f}, {-0.6f, 3.45f}, 1},
      {"legLU", 0, {-0.35f, 2.0f}, {0.5f, 0.18f}, {-0.6f, 2.0f}, 1},
      {"legLL", 8, {-0.05f, 1.75f}, {0.15f, 0.5f}, {-0.1f, 2.0f}, 0.8f},
      {"footL", 9, {0.05f, 1.5f}, {0.3f, 0.1f}, {-0.05f, 1.5f}, 0.3f},
      {"legRU", 0, {-0.3f, 2.05f}, {0.5f, 0.18f}, {-0.55f, 2.05f}, 1},
      {"legRL", 11, {0.0f, 1.8f}, {0.15f, 0.5f}, {-0.05f, 2.05f}, 0.8f},
      {"footR", 12, {0.1f, 1.55f}, {0.3f, 0.1f}, {0.0f, 1.55f}, 0.3f},
  };
  int first = static_cast<int>(s.bodies.size());
  for (const Limb& l : limbs) {
    int i = add({l.name, physics::BodyType::Dynamic, l.centre, false, l.size, l.mass, {speed + launch, launch * 0.3f}, kDollLayer});
    if (l.parent < 0) continue;
    JointDesc j{i, first + l.parent, l.joint, true};
    j.limits = true;
    j.minDeg = -80;
    j.maxDeg = 80;
    j.spring = true;
    j.k = 240;
    j.c = 2;
    s.joints.push_back(j);
  }
  // Grip: spine1 and a foot held to the seat.
  s.joints.push_back({first + 0, seat, {-0.6f, 2.0f}, false});
  s.joints.push_back({first + 10, chassis, {0.05f, 1.45f}, false});
  // 60 loose boxes in six stacks ahead of the vehicle.
  for (int stack = 0; stack < 6; ++stack)
    for (int k = 0; k < 10; ++k)
      add({"box", physics::BodyType::Dynamic, {12.0f + 5.0f * stack + 0.02f * k, 0.5f + 1.02f * k}, false, {1, 1}, 1});
  return s;
}

// ---- through our layer ----------------------------------------------------------------------

struct Ours {
  engine::Engine engine;
  physics::World world;
  std::vector<engine::GameObject*> objects;

  Ours(const Scene& s, physics::WorldSettings settings) : world(engine, settings) {
    for (int a : {kVehicleLayer, kDollLayer})
      for (int b : {kVehicleLayer, kDollLayer}) world.setLayerCollision(a, b, false);
    for (const BodyDesc& b : s.bodies) {
      engine::GameObject& g = engine.createObject(b.name);
      g.setLayer(b.layer);
      g.transform().setPosition(b.pos);
      auto& body = g.addComponent<physics::Body>();
      body.setType(b.type);
      body.setMass(b.mass);
      body.setVelocity(b.velocity);
      if (b.circle) g.addComponent<physics::CircleCollider>().setRadius(b.size.x);
      else g.addComponent<physics::BoxCollider>().setSize(b.size);
      objects.push_back(&g);
    }
    for (const JointDesc& j : s.joints) {
      engine::GameObject& own = *objects[j.own];
      physics::Joint* joint;
      if (j.hinge) {
        auto& h = own.addComponent<physics::HingeJoint>();
        h.setLimits({j.minDeg, j.maxDeg});
        h.setUseLimits(j.limits);
        h.setMotor({j.motorSpeedDeg, j.motorTorque, true});
        h.setUseMotor(j.motor);
        h.setSpring({j.k, j.c, 0});
        h.setUseSpring(j.spring);
        joint = &h;
      } else {
        joint = &own.addComponent<physics::FixedJoint>();
      }
      joint->setAnchor(own.transform().inverseTransformPoint(j.anchor));
      joint->setConnectedBody(j.connected >= 0 ? objects[j.connected]->getComponent<physics::Body>() : nullptr);
    }
  }
  void step() {
    world.physicsStep(kStep);
    world.lateFrame();
  }
};

// ---- straight in Box2D ------------------------------------------------------------------------

struct Raw {
  b2World world{b2Vec2(0, -9.81f)};
  physics::WorldSettings settings;
  std::vector<b2Body*> bodies;
  std::vector<b2RevoluteJoint*> springs;
  std::vector<b2RevoluteJoint*> hinges;
  std::vector<JointDesc> springDescs;

  Raw(const Scene& s, physics::WorldSettings st) : settings(st) {
    world.SetAutoClearForces(false);
    for (const BodyDesc& b : s.bodies) {
      b2BodyDef bd;
      bd.type = b.type == physics::BodyType::Static ? b2_staticBody : b2_dynamicBody;
      bd.position.Set(b.pos.x, b.pos.y);
      bd.linearVelocity.Set(b.velocity.x, b.velocity.y);
      bd.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&bd);
      b2PolygonShape box;
      b2CircleShape circle;
      b2FixtureDef fd;
      if (b.circle) {
        circle.m_radius = b.size.x;
        fd.shape = &circle;
      } else {
        box.SetAsBox(b.size.x / 2, b.size.y / 2);
        fd.shape = &box;
      }
      fd.friction = 0.6f;
      fd.density = 1;
      // The same matrix in Box2D's own filter bits.
      fd.filter.categoryBits = b.layer == kVehicleLayer ? 0x2 : b.layer == kDollLayer ? 0x4 : 0x1;
      fd.filter.maskBits = b.layer == 0 ? 0xFFFF : 0x1;
      body->CreateFixture(&fd);
      if (bd.type == b2_dynamicBody) {
        b2MassData md;
        body->GetMassData(&md);
        float scale = b.mass / md.mass;
        md.I *= scale;
        md.mass = b.mass;
        body->SetMassData(&md);
      }
      bodies.push_back(body);
    }
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    for (const JointDesc& j : s.joints) {
      b2Body* a = j.connected >= 0 ? bodies[j.connected] : ground;
      b2Body* b = bodies[j.own];
      if (j.hinge) {
        b2RevoluteJointDef d;
        d.Initialize(a, b, b2Vec2(j.anchor.x, j.anchor.y));
        d.enableLimit = j.limits;
        d.lowerAngle = j.minDeg * engine::kDegToRad;
        d.upperAngle = j.maxDeg * engine::kDegToRad;
        d.enableMotor = j.motor;
        d.motorSpeed = j.motorSpeedDeg * engine::kDegToRad;
        d.maxMotorTorque = j.motorTorque;
        auto* rj = static_cast<b2RevoluteJoint*>(world.CreateJoint(&d));
        hinges.push_back(rj);
        if (j.spring) {
          springs.push_back(rj);
          springDescs.push_back(j);
        }
      } else {
        b2WeldJointDef d;
        d.Initialize(a, b, b2Vec2(j.anchor.x, j.anchor.y));
        world.CreateJoint(&d);
      }
    }
  }
  static float invI(const b2Body* b) {
    if (b->GetType() != b2_dynamicBody) return 0;
    b2Vec2 c = b->GetLocalCenter();
    float i = b->GetInertia() - b->GetMass() * b2Dot(c, c);
    return i > 0 ? 1 / i : 0;
  }
  void step() {
    for (size_t i = 0; i < springs.size(); ++i) {
      b2RevoluteJoint* j = springs[i];
      physics::SpringState st{j->GetJointAngle(), j->GetJointSpeed(), invI(j->GetBodyA()) + invI(j->GetBodyB())};
      float p = physics::springImpulse(st, springDescs[i].k, springDescs[i].c, 0, kStep);
      j->GetBodyB()->ApplyAngularImpulse(p, true);
      j->GetBodyA()->ApplyAngularImpulse(-p, true);
    }
    float h = kStep / settings.subSteps;
    for (int i = 0; i < settings.subSteps; ++i) world.Step(h, settings.velocityIterations, settings.positionIterations);
    world.ClearForces();
  }
  // Largest gap between the two sides of any hinge: how far the solver lets the ragdoll stretch.
  float worstHingeGap() const {
    float worst = 0;
    for (const b2RevoluteJoint* j : hinges) worst = std::max(worst, (j->GetAnchorA() - j->GetAnchorB()).Length());
    return worst;
  }
};

double threadSeconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Steps per second of this thread's CPU time, which a busy machine disturbs less than the
// wall clock.
template <class F>
double stepsPerSecond(F&& step, int steps) {
  double t0 = threadSeconds();
  for (int i = 0; i < steps; ++i) step();
  return steps / (threadSeconds() - t0);
}

void compare(int steps, int rounds) {
  Scene scene = makeScene(12, 0);
  double ours = 0, raw = 0;
  float oursX = 0, rawX = 0;
  // Alternate and keep the best round of each, so a busy machine hurts both alike.
  for (int r = 0; r < rounds; ++r) {
    Ours o(scene, {});
    ours = std::max(ours, stepsPerSecond([&] { o.step(); }, steps));
    oursX = o.objects[1]->transform().position().x;
    Raw w(scene, {});
    raw = std::max(raw, stepsPerSecond([&] { w.step(); }, steps));
    rawX = w.bodies[1]->GetPosition().x;
  }
  physics::WorldSettings s;
  std::printf("scene: %zu bodies, %zu joints; %d sub-steps, %d velocity and %d position iterations\n",
              scene.bodies.size(), scene.joints.size(), s.subSteps, s.velocityIterations, s.positionIterations);
  std::printf("raw Box2D   %10.0f steps/s\n", raw);
  std::printf("our layer   %10.0f steps/s\n", ours);
  std::printf("ratio       %10.3f (time ours / time raw; target <= 1.3)\n", raw / ours);
  std::printf("comparable work: the vehicle ends at x = %.2f (ours) and %.2f (raw)\n", oursX, rawX);
}

// Cost and quality of one setting: steps a second on the comparison scene; the ragdoll's
// stretch (its worst hinge gap, averaged over the steps) when it is thrown hard into the boxes; the speed and spin a
// 150 units/s, 250 rad/s body keeps over one step; the drift of a resting stack's top box.
void tune(int steps) {
  struct Setting {
    int sub, vel, pos;
  } settings[] = {{1, 8, 3}, {2, 8, 3}, {4, 8, 3}, {4, 6, 2}, {4, 4, 2}, {4, 3, 1}, {8, 4, 2}, {8, 3, 1}};
  std::printf("%4s %4s %4s %12s %14s %12s %12s %12s\n", "sub", "vel", "pos", "steps/s", "ragdoll gap", "speed kept",
              "spin kept", "stack drift");
  for (const Setting& st : settings) {
    physics::WorldSettings ws{{0, -9.81f}, st.sub, st.vel, st.pos};
    double rate = 0;
    for (int round = 0; round < 5; ++round) {  // best of five, on the scene of the comparison
      Raw run(makeScene(12, 0), ws);
      rate = std::max(rate, stepsPerSecond([&] { run.step(); }, steps));
    }
    double gapSum = 0;
    Raw launched(makeScene(12, 25), ws);
    for (int i = 0; i < steps; ++i) {
      launched.step();
      gapSum += launched.worstHingeGap();
    }
    float gap = static_cast<float>(gapSum / steps);

    Raw free(Scene{}, ws);
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.linearVelocity.Set(150, 0);
    bd.angularVelocity = 250;
    bd.gravityScale = 0;
    b2Body* fast = free.world.CreateBody(&bd);
    b2CircleShape c;
    c.m_radius = 0.1f;
    fast->CreateFixture(&c, 1);
    b2Vec2 p0 = fast->GetPosition();
    float a0 = fast->GetAngle();
    free.step();
    float speed = (fast->GetPosition() - p0).Length() / kStep;
    float spin = (fast->GetAngle() - a0) / kStep;

    Scene stackScene;
    stackScene.bodies.push_back({"ground", physics::BodyType::Static, {0, -0.5f}, false, {40, 1}, 1});
    for (int k = 0; k < 12; ++k)
      stackScene.bodies.push_back({"box", physics::BodyType::Dynamic, {0, 0.5f + 1.0f * k}, false, {1, 1}, 1});
    Raw stack(stackScene, ws);
    for (int i = 0; i < 250; ++i) stack.step();
    float drift = std::fabs(stack.bodies.back()->GetPosition().x);

    std::printf("%4d %4d %4d %12.0f %14.4f %12.1f %12.1f %12.4f\n", st.sub, st.vel, st.pos, rate, gap, speed, spin, drift);
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::setQuiet(true);
  int steps = 2000;
  bool tuneMode = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tune") == 0) tuneMode = true;
    else if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) steps = std::max(1, std::atoi(argv[++i]));
  }
  if (tuneMode) tune(steps);
  else compare(steps, 5);
  return 0;
}
