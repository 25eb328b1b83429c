// Tuning sandbox for the dolls and vehicles: runs headless dismounts on the test course
// (DismountScenario) and takes screenshots.
//
//   ragdoll_sandbox run [--doll D] [--vehicle V] [--pose N] [--power P] [--seconds S]
//                       [--seed N] [--shot T[,T...]] [--out DIR] [--trace] [--level L]
//       one dismount (on the test course, or into the "LevelsRenew/" level L); prints its
//       outcome; screenshots at the given seconds after the start
//   ragdoll_sandbox strip [the options of run]
//       the shots of run as half-size frames in one picture, three to a row
//   ragdoll_sandbox all [--doll D] [--power P] [--seed N]
//       one dismount per vehicle, one line each
//   ragdoll_sandbox lineup [--out DIR]
//       every doll on a vehicle in its first pose, and every vehicle with the first doll
//   ragdoll_sandbox overlaps [--doll D]
//       every limb of every vehicle pose that overlaps or touches a vehicle collider at the start
//   ragdoll_sandbox cost [--doll D] [--vehicle V] [--pose N] [--power P] [--seconds S] [--seed N]
//       where a dismount spends its wall time: per half second of simulated time, the wall time,
//       the world's contacts (and how many touch), the awake bodies and the fastest spinning and
//       moving body (* marks a bullet)
//
// Screenshots are 1280x720 PNG files.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/game_host.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/dismount_scenario.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/vehicle.h"
#include "gameplay/vehicle_part.h"
#include "gameplay/vehicle_wheel.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/fixed_joint.h"
#include "physics/hinge_joint.h"
#include "physics/world.h"
#include "render/camera.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/window.h"

namespace fs = std::filesystem;

namespace {

struct Args {
  std::string mode = "run";
  std::string doll = "Stickman";
  std::string vehicle = "GoKart";
  std::string level;  // "LevelsRenew/" name: ride into that level instead of the test course
  int pose = 0;
  float power = 1;
  float seconds = 20;
  uint32_t seed = 1;
  std::vector<float> shots;
  fs::path out = "/tmp/ragdoll_shots";
  bool trace = false;
  bool forces = false;
  bool everyStep = false;  // --trace every physics step, not every fifth
  float zoom = 0;  // camera size for screenshots; 0: the scenario's
};

Args parse(int argc, char** argv) {
  Args a;
  if (argc > 1) a.mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string k = argv[i];
    if (k == "--trace") a.trace = true;
    if (k == "--forces") a.forces = true;
    if (k == "--every-step") a.everyStep = true;
    if (i + 1 >= argc) break;
    std::string v = argv[i + 1];
    if (k == "--doll") a.doll = v;
    else if (k == "--vehicle") a.vehicle = v;
    else if (k == "--level") a.level = v;
    else if (k == "--pose") a.pose = std::atoi(v.c_str());
    else if (k == "--power") a.power = std::strtof(v.c_str(), nullptr);
    else if (k == "--seconds") a.seconds = std::strtof(v.c_str(), nullptr);
    else if (k == "--seed") a.seed = static_cast<uint32_t>(std::atoi(v.c_str()));
    else if (k == "--out") a.out = v;
    else if (k == "--zoom") a.zoom = std::strtof(v.c_str(), nullptr);
    else if (k == "--shot") {
      size_t start = 0;
      while (start < v.size()) {
        size_t end = v.find(',', start);
        a.shots.push_back(std::strtof(v.substr(start, end - start).c_str(), nullptr));
        if (end == std::string::npos) break;
        start = end + 1;
      }
    } else continue;
    ++i;
  }
  return a;
}

struct Host {
  engine::ManualClock clock;
  std::unique_ptr<GameHost> host;
  Host(const fs::path& dataDir, uint32_t seed) {
    fs::create_directories(dataDir);
    host = std::make_unique<GameHost>(GameOptions{.dataDir = dataDir, .headless = true, .clock = &clock, .seed = seed});
  }
};

void printOutcome(const std::string& label, const ScenarioOutcome& o) {
  std::string broken, torn;
  for (auto& b : o.brokenLimbs) broken += b + " ";
  for (auto& t : o.tornLimbs) torn += t + " ";
  std::printf("%-12s go %5.2f  letgo %5.2f  rest %5.2f  top %5.1f  bones %2d [%s] torn [%s] parts %d score %d\n",
              label.c_str(), o.moveStartTime, o.letGoTime, o.moveEndTime, o.topSpeed, o.boneBreaks, broken.c_str(),
              torn.c_str(), o.brokenVehicleParts, o.score);
}

void shoot(Host& h, const fs::path& file) {
  fs::create_directories(file.parent_path());
  h.host->engine().runFrame(0.0);  // draws the current state
  if (h.host->window().saveScreenshot(file)) std::printf("  wrote %s\n", file.string().c_str());
}

int run(const Args& a) {
  Host h("/tmp/ragdoll_sandbox_data", a.seed);
  DismountScenario s(h.host->engine(), {.doll = a.doll, .vehicle = a.vehicle, .pose = a.pose, .level = a.level,
                                        .camera = !a.shots.empty()});
  if (!s.ok()) return 1;
  if (a.zoom > 0 && s.Camera()) s.Camera()->getComponent<render::Camera>()->setOrthographicSize(a.zoom);
  std::vector<float> shots = a.shots;
  if (!shots.empty() && shots.front() <= 0) {
    shoot(h, a.out / (a.vehicle + "_start.png"));
    shots.erase(shots.begin());
  }
  s.Start(a.power);
  if (a.trace)
    s.Doll()->PartHit.add([&](DollPart& part, int damage) {
      if (damage >= 50) std::printf("  hit %-7s %4d at %5.2f\n", part.gameObject().name().c_str(), damage, s.Time());
    });
  int shot = 0;
  std::map<std::string, std::pair<float, double>> peak;  // largest joint force and when
  std::set<std::string> broken;
  while (s.Time() < a.seconds) {
    s.Step();
    if (a.forces) {
      auto note = [&](const std::string& key, float f) {
        auto& p = peak[key];
        if (f > p.first) p = {f, s.Time()};
      };
      for (const auto& limb : s.Doll()->Dolls)
        if (auto* part = limb ? limb->getComponent<DollPart>() : nullptr)
          if (auto* j = part->Joint()) note(limb->name(), j->currentForce());
      if (Vehicle* v = s.Vehicle())
        for (auto* j : v->gameObject().getComponentsInChildren<physics::Joint>()) {
          note("v:" + j->gameObject().name(), j->currentForce());
          note("t:" + j->gameObject().name(), j->currentTorque());
        }
      if (Vehicle* v = s.Vehicle())
        for (const auto& p : v->Parts())
          if (p && p->IsBroken() && !broken.count(p->gameObject().name())) {
            broken.insert(p->gameObject().name());
            std::printf("  broke %-12s at %5.2f\n", p->gameObject().name().c_str(), s.Time());
          }
      for (const auto& joint : s.Doll()->HolderJoints())
        if (joint) note("holder:" + joint->gameObject().name(), joint->currentForce());
    }
    if (a.trace && (a.everyStep || static_cast<int>(s.Time() * 50) % 10 == 0)) {
      auto* spine = s.Doll()->TransformToFollow->getComponent<physics::Body>();
      std::printf("t %5.2f spine (%6.2f %6.2f) v %6.2f beh %d ground %d hold %d", s.Time(), spine->position().x,
                  spine->position().y, spine->velocity().length(), static_cast<int>(s.Doll()->Behaviour),
                  s.Doll()->IsGrounded, s.Doll()->IsHoldVehicle);
      std::string resting;  // the limbs whose last bump is a vehicle part
      for (const auto& limb : s.Doll()->Dolls)
        if (auto* part = limb ? limb->getComponent<DollPart>() : nullptr)
          if (part->Collided()) resting += " " + limb->name();
      std::printf(" on[%s ]", resting.c_str());
      if (Vehicle* v = s.Vehicle()) {
        engine::GameObject* frame = nullptr;
        for (const char* name : {"chassis", "frame", "hull", "deck"})
          if (!frame) frame = v->gameObject().find(name);
        if (frame)
          if (auto* b = frame->getComponent<physics::Body>())
            std::printf(" | frame a %6.1f v %6.2f", engine::wrapAngle(b->angle()), b->velocity().length());
        for (const auto& w : v->Wheels())
          if (w) std::printf(" w %6.1f g %4.2f%s", w->AngularSpeed(), w->Grip(), w->TouchGround() ? "" : " up");
      }
      std::printf("\n");
    }
    if (shot < static_cast<int>(shots.size()) && s.Time() >= shots[shot]) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_%05.2f.png", a.vehicle.c_str(), s.Time());
      shoot(h, a.out / name);
      ++shot;
    }
  }
  printOutcome(a.vehicle, s.Outcome());
  for (const auto& [name, p] : peak) std::printf("  peak %-16s %9.0f at %5.2f\n", name.c_str(), p.first, p.second);
  return 0;
}

// Pictures in a grid of half-size tiles, three to a row.
render::Image grid(const std::vector<render::Image>& frames) {
  const int w = frames[0].width / 2, hgt = frames[0].height / 2, cols = 3;
  const int rows = (static_cast<int>(frames.size()) + cols - 1) / cols;
  render::Image out(w * cols, hgt * rows);
  for (size_t i = 0; i < frames.size(); ++i)
    for (int y = 0; y < hgt; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = frames[i].pixel(x * 2, y * 2);
        uint8_t* q = out.pixel(static_cast<int>(i % cols) * w + x, static_cast<int>(i / cols) * hgt + y);
        for (int c = 0; c < 4; ++c) q[c] = p[c];
      }
  return out;
}

// Half-size frames at the given times, three to a row, in one picture.
int strip(const Args& a) {
  Host host("/tmp/ragdoll_sandbox_data", a.seed);
  DismountScenario s(host.host->engine(), {.doll = a.doll, .vehicle = a.vehicle, .pose = a.pose, .level = a.level,
                                               .camera = true});
  if (!s.ok()) return 1;
  std::vector<render::Image> frames;
  auto grab = [&] {
    host.host->engine().runFrame(0.0);
    if (auto img = host.host->window().readFrame()) frames.push_back(std::move(*img));
  };
  size_t next = 0;
  if (!a.shots.empty() && a.shots[0] <= 0) {
    grab();
    ++next;
  }
  s.Start(a.power);
  while (next < a.shots.size() && s.Time() < a.seconds) {
    s.Step();
    if (s.Time() >= a.shots[next]) {
      grab();
      ++next;
    }
  }
  printOutcome(a.vehicle, s.Outcome());
  if (frames.empty()) return 1;
  render::Image out = grid(frames);
  fs::path file = a.out / (a.vehicle + "_strip.png");
  fs::create_directories(a.out);
  io::writeFileAtomic(file, render::png::encode(out));
  std::printf("  wrote %s\n", file.string().c_str());
  return 0;
}

// Every doll on a vehicle in its first pose (and the rest of the vehicles, and on foot), as they
// wait for the start.
int lineup(const Args& a) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Stickman", "GoKart"}, {"Rookie", "Bicycle"}, {"Wirior", "Motorbike"}, {"Bighead", "Buggy"},
      {"CrashDummy", "Pickup"}, {"Noodle", "Scooter"}, {"Stickman", "RocketSled"}, {"Wirior", "Drone"},
      {"Rookie", "None"}};
  std::vector<render::Image> frames;
  for (const auto& [doll, vehicle] : pairs) {
    Host h("/tmp/ragdoll_sandbox_data", a.seed);
    DismountScenario s(h.host->engine(), {.doll = doll, .vehicle = vehicle, .camera = true});
    if (!s.ok()) return 1;
    if (auto* cam = s.Camera()) {
      engine::Vec3 at = cam->transform().position();
      cam->transform().setPosition(engine::Vec3{at.x - 1.5f, 3.0f, at.z});
      cam->getComponent<render::Camera>()->setOrthographicSize(4.0f);
    }
    h.host->engine().runFrame(0.0);
    if (auto img = h.host->window().readFrame()) frames.push_back(std::move(*img));
    std::printf("  %s on %s\n", doll.c_str(), vehicle.c_str());
  }
  fs::path file = a.out / "lineup.png";
  fs::create_directories(a.out);
  io::writeFileAtomic(file, render::png::encode(grid(frames)));
  std::printf("  wrote %s\n", file.string().c_str());
  return 0;
}

// How far two overlapping shapes reach into each other (0 when they only touch).
float depth(const physics::Collider& a, const physics::Collider& b) {
  b2Fixture* fa = a.fixture();
  b2Fixture* fb = b.fixture();
  b2Manifold m;
  const b2Transform& ta = fa->GetBody()->GetTransform();
  const b2Transform& tb = fb->GetBody()->GetTransform();
  const b2Shape* sa = fa->GetShape();
  const b2Shape* sb = fb->GetShape();
  using T = b2Shape::Type;
  if (sa->GetType() == T::e_polygon && sb->GetType() == T::e_polygon)
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), ta, static_cast<const b2PolygonShape*>(sb), tb);
  else if (sa->GetType() == T::e_polygon && sb->GetType() == T::e_circle)
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), ta, static_cast<const b2CircleShape*>(sb), tb);
  else if (sa->GetType() == T::e_circle && sb->GetType() == T::e_polygon)
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), tb, static_cast<const b2CircleShape*>(sa), ta);
  else
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), ta, static_cast<const b2CircleShape*>(sb), tb);
  if (m.pointCount == 0) return 0;
  b2WorldManifold wm;
  wm.Initialize(&m, ta, sa->m_radius, tb, sb->m_radius);
  float deepest = 0;
  for (int i = 0; i < m.pointCount; ++i) deepest = std::max(deepest, -wm.separations[i]);
  return deepest;
}

// Which posed limbs sit in (or on) which vehicle shapes before the start: the vehicle templates
// keep their colliders clear of the limbs, apart from the rests a limb lies on.
int overlaps(const Args& a) {
  for (const char* v : {"GoKart", "Bicycle", "Scooter", "Motorbike", "Buggy", "Pickup", "RocketSled", "Drone"}) {
    for (int pose = 0; pose < 3; ++pose) {
      Host h("/tmp/ragdoll_sandbox_data", a.seed);
      DismountScenario s(h.host->engine(), {.doll = a.doll, .vehicle = v, .pose = pose});
      if (!s.ok() || !s.Vehicle()) continue;
      auto vehicleColliders = s.Vehicle()->gameObject().getComponentsInChildren<physics::Collider>();
      for (const auto& limb : s.Doll()->Dolls) {
        if (!limb) continue;
        if (limb->name().rfind("foot", 0) == 0 || limb->name().rfind("legL", 0) == 0 || limb->name().rfind("legR", 0) == 0)
          for (auto* lc : limb->getComponents<physics::Collider>()) {
            physics::Bounds b = lc->bounds();
            std::printf("%-10s pose %d  %-7s bounds (%.2f %.2f)-(%.2f %.2f) angle %.0f\n", v, pose + 1,
                        limb->name().c_str(), b.min.x, b.min.y, b.max.x, b.max.y, limb->transform().angle());
          }
        for (auto* lc : limb->getComponents<physics::Collider>())
          for (auto* vc : vehicleColliders)
            if (h.host->world().layers().collides(lc->layer(), vc->layer()) && lc->overlaps(*vc)) {
              const engine::GameObject& g = vc->gameObject();
              std::string at = g.parent() ? g.parent()->name() + "/" + g.name() : g.name();
              physics::Bounds b = vc->bounds();
              std::printf("%-10s pose %d  %-7s in %-18s (%.2f %.2f)-(%.2f %.2f) depth %.3f\n", v, pose + 1,
                          limb->name().c_str(), at.c_str(), b.min.x, b.min.y, b.max.x, b.max.y, depth(*lc, *vc));
            }
      }
    }
  }
  return 0;
}

}  // namespace

int cost(const Args& a) {
  Host h("/tmp/ragdoll_sandbox_data", a.seed);
  DismountScenario s(h.host->engine(), {.doll = a.doll, .vehicle = a.vehicle, .pose = a.pose});
  physics::World* world = physics::World::of(h.host->engine());
  if (!s.ok() || !world) return 1;
  s.Start(a.power);
  double next = 0.5, total = 0;
  auto t0 = std::chrono::steady_clock::now();
  while (s.Time() < a.seconds) {
    s.Step();
    if (s.Time() < next) continue;
    next += 0.5;
    auto t1 = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    total += ms;
    t0 = t1;
    int contacts = 0, touching = 0, awake = 0;
    for (b2Contact* c = world->box2d().GetContactList(); c; c = c->GetNext()) {
      ++contacts;
      touching += c->IsTouching();
    }
    float spin = 0, speed = 0;
    std::string spinning, moving;
    for (b2Body* b = world->box2d().GetBodyList(); b; b = b->GetNext()) {
      if (b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
      ++awake;
      auto* body = reinterpret_cast<physics::Body*>(b->GetUserData().pointer);
      std::string name = (body ? body->gameObject().name() : "?") + (b->IsBullet() ? "*" : "");
      if (std::abs(b->GetAngularVelocity()) > spin) spin = std::abs(b->GetAngularVelocity()), spinning = name;
      if (b->GetLinearVelocity().Length() > speed) speed = b->GetLinearVelocity().Length(), moving = name;
    }
    std::printf("t %5.1f  %6.1f ms  contacts %4d touching %3d  awake %3d  spin %6.1f %-12s speed %6.1f %s\n", s.Time(),
                ms, contacts, touching, awake, spin, spinning.c_str(), speed, moving.c_str());
  }
  std::printf("total %.0f ms\n", total);
  return 0;
}

int main(int argc, char** argv) {
  engine::log::setQuiet(true);
  Args a = parse(argc, argv);
  if (a.mode == "run") return run(a);
  if (a.mode == "strip") return strip(a);
  if (a.mode == "lineup") return lineup(a);
  if (a.mode == "overlaps") return overlaps(a);
  if (a.mode == "cost") return cost(a);
  if (a.mode == "all") {
    for (const char* v : {"None", "GoKart", "Bicycle", "Scooter", "Motorbike", "Buggy", "Pickup", "RocketSled", "Drone"}) {
      Args b = a;
      b.vehicle = v;
      Host h("/tmp/ragdoll_sandbox_data", a.seed);
      DismountScenario s(h.host->engine(), {.doll = b.doll, .vehicle = b.vehicle});
      if (!s.ok()) continue;
      s.Start(b.power);
      s.RunSeconds(b.seconds);
      printOutcome(v, s.Outcome());
    }
    return 0;
  }
  std::fprintf(stderr, "unknown mode %s\n", a.mode.c_str());
  return 2;
}
