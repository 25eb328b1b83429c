// The dismount of the tests (each vehicle with the first doll on the test course: full power
// into the wall, then 20 s of simulated time) run headless, without drawing: how many simulated
// seconds one core gets through per second of wall time (target: at least 100). One iteration
// rides ten seeds through the vehicle's poses, so a single crash that happens to end in a long
// tangle (a rider wrapped round a frame, a wheel left spinning) does not decide the figure; the
// time shown is for all ten. Run it on an idle machine: the figure is wall time, so other work on
// the same core lowers it.
// median_seed_ms is the median seed's own time (its engine set-up included).
//
//   bench_ragdoll [--benchmark_filter=GoKart]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/app.h"
#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/dismount_scenario.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "tween/tweens.h"

namespace {

constexpr float kRunSeconds = 20.0f;
constexpr uint32_t kSeeds = 10;
constexpr int kPoses = 3;

void Dismount(benchmark::State& state, const char* vehicle) {
  engine::log::setQuiet(true);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "stickfall_bench_ragdoll";
  std::filesystem::create_directories(dir);
  prefs::openStore(dir / "prefs.json");
  App::ResetForTests();
  double simulated = 0;
  std::vector<double> seedMs;
  for (auto _ : state)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      auto start = std::chrono::steady_clock::now();
      engine::ManualClock clock;
      engine::EngineConfig config;
      config.clock = &clock;
      config.resourcesDir = STICKFALL_RESOURCES;
      config.seed = seed;
      engine::Engine engine(config);
      physics::World world(engine);
      tween::Tweens tweens(engine);
      RegisterGameComponents(engine);
      {
        DismountScenario scenario(engine, {.doll = "Stickman", .vehicle = vehicle, .pose = static_cast<int>(seed) % kPoses});
        scenario.Start(1.0f);
        scenario.RunSeconds(kRunSeconds);
        simulated += scenario.Time();
      }
      engine.shutdown();
      seedMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  state.counters["simulated_s_per_real_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  // The typical ride, untouched by the odd long tangle.
  std::nth_element(seedMs.begin(), seedMs.begin() + static_cast<std::ptrdiff_t>(seedMs.size() / 2), seedMs.end());
  state.counters["median_seed_ms"] = seedMs[seedMs.size() / 2];
}

}  // namespace

BENCHMARK_CAPTURE(Dismount, GoKart, "GoKart")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, Bicycle, "Bicycle")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, Scooter, "Scooter")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, Motorbike, "Motorbike")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, Buggy, "Buggy")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, Pickup, "Pickup")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, RocketSled, "RocketSled")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Dismount, Drone, "Drone")->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
