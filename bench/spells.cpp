// What the spells cost a run: the busiest built-in level played twice on the same seed, once
// plain and once with a flame trail drawn along the doll (3 s, then burning on), a black hole
// beside it and a tornado chasing its head (these two made again whenever they have ended),
// timing the simulation of each frame (input, physics steps, updates, routines, tweens:
// everything before the drawing).
//
//   bench_spells [seconds] [flame|hole|tornado]     10 s of run, all three spells by default
//
// Prints the simulation median and p95 of both runs, their difference (the spells may add at
// most 1 ms to the median) and how many burn routines of the flame trail were alive per frame.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "host/game_host.h"
#include "hazards/hole_black.h"
#include "hazards/tornado.h"
#include "hazards/trail_fire.h"
#include "run/tools.h"

namespace {

using namespace bench_game;

constexpr int kWarmFrames = 60;     // the launch's first pictures are made then
constexpr double kAllowedMs = 1.0;  // spells may add this much to the simulation median

struct Figures {
  std::string level;
  std::vector<double> simMs;
  std::vector<double> burns;  // live burn routines per frame (spells only)
};

// Keeps the three spells on the doll: the trail over spine1, a hole just beside it, a tornado
// near the head.
class SpellsOnTheDoll {
 public:
  SpellsOnTheDoll(engine::Engine& engine, const std::string& only) : engine_(engine), only_(only) {}
  bool on(const char* spell) const { return only_.empty() || only_ == spell; }
  void frame(Doll& doll) {
    engine::GameObject* spine = doll.Dolls.size() > 7 ? doll.Dolls[0].get() : nullptr;
    engine::GameObject* head = doll.Dolls.size() > 7 ? doll.Dolls[7].get() : nullptr;
    if (!spine || !head) return;
    const engine::Vec3 at = spine->transform().position();
    // The flame as a player casts it: drawn along the doll for the longest drawing, 3 s of game
    // time, then left burning until the tool goes off 3 s later.
    Tools* tools = Tools::instanse.get();
    if (on("flame") && tools) {
      const double now = engine_.time().time;
      if (flameStart_ < 0) {
        flameStart_ = now;
        tools->StartToolFires();
      }
      engine::GameObject* trail = tools->trailFire.get();
      if (trail && now - flameStart_ < tools_tuning::kTrailSeconds) {
        trail->transform().setPosition(engine::Vec3{at.xy(), 0});
        trail_ = trail->getComponent<TrailFire>();
      } else if (trail) {
        tools->ToolFires();
        tools->trailFire = {};
      }
    }
    if (on("hole") && !hole_) {
      hole_ = engine_.instantiate("Spells/HoleBlack");
      if (hole_) hole_->transform().setPosition(engine::Vec3{at.x + 1.5f, at.y, 0});
    }
    if (on("tornado") && (!tornado_ || !tornado_->activeSelf())) {
      if (tornado_) engine_.destroy(tornado_.get());
      tornado_ = engine_.instantiate("Spells/Tornado");
      const engine::Vec3 h = head->transform().position();
      if (tornado_) tornado_->transform().setPosition(engine::Vec3{h.x + 2, h.y + 1, h.z});
    }
  }
  int burns() {
    TrailFire* t = trail_.get();
    return t ? t->BurnCount() : 0;
  }

 private:
  engine::Engine& engine_;
  std::string only_;
  double flameStart_ = -1;
  engine::Handle<engine::GameObject> hole_, tornado_;
  engine::Handle<TrailFire> trail_;
};

bool run(double seconds, bool spells, const std::string& only, Figures& out) {
  std::optional<std::string> dataDir = freshDataDir();
  if (!dataDir) return false;
  App::ResetForTests();
  engine::ManualClock clock;
  GameHost host(GameOptions{.dataDir = *dataDir, .headless = true, .clock = &clock});
  engine::Engine& engine = host.engine();
  App::Init();
  const Weight busiest = busiestLevel(engine);
  if (busiest.level.empty()) {
    std::printf("no built-in level to run\n");
    return false;
  }
  pickVehicle(engine);
  App::CurrentLevelName() = busiest.level;
  host.start("Game");
  engine.runFrames(90, kFrame);
  Game* game = Game::Instanse.get();
  if (!game || !game->Doll()) {
    std::printf("the game scene did not start\n");
    return false;
  }
  DrawProbe probe;
  engine.addSystem(&probe);
  engine.random().setSeed(1);
  game->StartSimulation(1.0f);
  out.level = busiest.level;
  SpellsOnTheDoll cast(engine, only);
  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  for (int i = 0; i < frames; ++i) {
    if (spells && i >= kWarmFrames)
      if (::Doll* doll = game->Doll()) cast.frame(*doll);
    auto t0 = Clock::now();
    engine.runFrame(kFrame);
    if (i < kWarmFrames) continue;
    out.simMs.push_back(millis(probe.drawStart - t0));
    if (spells) out.burns.push_back(cast.burns());
  }
  engine.removeSystem(&probe);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10.0;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (double s = std::atof(argv[i]); s > 0) seconds = s;
    else only = argv[i];
  }
  engine::log::setQuiet(true);
  Figures plain, spelled;
  if (!run(seconds, false, only, plain) || !run(seconds, true, only, spelled)) return 1;
  const double plainMedian = percentile(plain.simMs, 0.5), spellMedian = percentile(spelled.simMs, 0.5);
  std::printf("headless: simulation of a run on \"%s\", %zu frames after the first %d\n", plain.level.c_str(),
              plain.simMs.size(), kWarmFrames);
  std::printf("  plain run (as bench_run_frame): median %.2f ms, p95 %.2f ms\n", plainMedian, percentile(plain.simMs, 0.95));
  std::printf("  with %s: median %.2f ms, p95 %.2f ms\n", only.empty() ? "flame, black hole, tornado" : only.c_str(), spellMedian,
              percentile(spelled.simMs, 0.95));
  double most = 0, sum = 0;
  for (double b : spelled.burns) {
    most = std::max(most, b);
    sum += b;
  }
  std::printf("  live burn routines per frame: mean %.1f, max %.0f\n",
              spelled.burns.empty() ? 0.0 : sum / static_cast<double>(spelled.burns.size()), most);
  const double added = spellMedian - plainMedian;
  std::printf("  %s (the spells add %.2f ms to the median; at most %.1f allowed)\n", added <= kAllowedMs ? "PASS" : "FAIL",
              added, kAllowedMs);
  return 0;
}
