// What the game benchmarks share: the frame probe that splits simulation from drawing, the
// busiest built-in level, a vehicle with poses, and percentiles.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "run/game.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "render/sprite_renderer.h"

namespace bench_game {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0;

// A fresh data folder for one benchmark host ("<temp>/files"); none (and a line said) when no
// temp folder can be made.
inline std::optional<std::string> freshDataDir() {
  char pattern[] = "/tmp/stickfall-bench-XXXXXX";
  if (const char* dir = ::mkdtemp(pattern)) return std::string(dir) + "/files";
  std::printf("no temp folder\n");
  return std::nullopt;
}

// Notes when the frame's drawing begins and ends: added after every other system, its lateFrame
// runs once the tweens are done and its render once the renderer has drawn.
class DrawProbe : public engine::System {
 public:
  void lateFrame() override { drawStart = Clock::now(); }
  void render() override { drawEnd = Clock::now(); }
  Clock::time_point drawStart, drawEnd;
};

struct Weight {
  std::string level;
  size_t colliders = 0, bodies = 0, sprites = 0;
  size_t total() const { return colliders + bodies + sprites; }
};

inline Weight weigh(engine::Engine& engine, const std::string& level) {
  Weight w{level};
  if (engine::GameObject* g = engine.instantiate("LevelsRenew/" + level)) {
    w.colliders = g->getComponentsInChildren<physics::Collider>().size();
    w.bodies = g->getComponentsInChildren<physics::Body>().size();
    w.sprites = g->getComponentsInChildren<render::SpriteRenderer>().size();
    engine.destroy(g);
  }
  engine.runFrame(kFrame);
  return w;
}

// The level with the most colliders, bodies and sprites when built.
inline Weight busiestLevel(engine::Engine& engine) {
  Weight busiest;
  for (const std::string& level : App::LevelNames()) {
    Weight w = weigh(engine, level);
    if (w.total() > busiest.total()) busiest = w;
  }
  return busiest;
}

// The first vehicle with poses for the doll, owned, for the next run.
inline void pickVehicle(engine::Engine& engine) {
  for (const std::string& v : App::VehicleNames())
    if (v != "None" && !engine.resources().list("PosesRenewRuvo/" + v).empty()) {
      Game::_vehicleName = v;
      App::UserData().SetAndSaveItemBuyStatus(v, true);
      break;
    }
}

inline double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

inline double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace bench_game
