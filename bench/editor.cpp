// The level editor's save and the game's rebuild of a big custom level: 200 items of every kind
// laid out along the course, in the real editor scene headless.
//
//   bench_editor [rounds]     10 rounds by default
//
// Save: what the editor's Exit and Play do (the records refreshed from the live items, the
// 480 x 360 thumbnail drawn and encoded, the file written atomically), against 50 ms.
// Load: what a start-up and the game scene do with it (the file read and decoded, the level
// rebuilt by CustomLevel::Load from the item templates), against 30 ms.
//
// Headless, the thumbnail is drawn by SDL's software renderer on the CPU. Run it on an idle
// machine from a Release build; a sanitizer build is many times slower.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_game.h"
#include "core/app.h"
#include "host/game_host.h"
#include "records/custom_level.h"
#include "records/custom_levels_manager.h"
#include "editor/level_editor.h"
#include "editor/level_editor_options_panel.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "hazards/level.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kItems = 200;
constexpr double kSaveBudgetMs = 50;
constexpr double kLoadBudgetMs = 30;
constexpr double kFrame = 1.0 / 60.0;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& times, double budget) {
  double med = median(times), worst = *std::max_element(times.begin(), times.end());
  std::printf("%-44s median %7.2f ms  worst %7.2f ms  budget %5.1f ms  %s\n", what, med, worst, budget,
              med <= budget ? "within" : "OVER");
}

// Items of every template in turn, 200 along the course: each in its own 10-unit slot.
std::shared_ptr<CustomLevel> bigLevel(engine::Engine& engine) {
  std::vector<std::string> names = engine.resources().list("LevelEditorItemsRenew");
  auto level = std::make_shared<CustomLevel>("Bench");
  for (int i = 0; i < kItems; ++i) {
    float x = 10.0f + 10.0f * static_cast<float>(i);
    level->LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>(
        names[static_cast<size_t>(i) % names.size()], engine::Vec3{x, 3, 0}, engine::Vec3{}, engine::Vec3{1, 1, 1}, 0,
        i % 2 == 0));
  }
  return level;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
  if (rounds < 1) rounds = 10;
  engine::log::setQuiet(true);
  std::optional<std::string> dataDir = bench_game::freshDataDir();
  if (!dataDir) return 1;
  engine::ManualClock clock;
  GameHost host(GameOptions{.dataDir = *dataDir, .headless = true, .clock = &clock});
  engine::Engine& engine = host.engine();
  App::Init();

  // The editor on the big level.
  App::CustomLevel() = bigLevel(engine);
  host.start("LevelEditor");
  engine.runFrames(10, kFrame);
  LevelEditor* editor = engine.findComponent<LevelEditor>();
  if (!editor || editor->LevelItems().size() != kItems) {
    std::printf("the editor did not open the level\n");
    return 1;
  }
  if (engine::GameObject* options = engine.find("LevelEditor/Canvas/Options"))
    if (auto* panel = options->getComponent<LevelEditorOptionsPanel>()) panel->SetLevelName("Bench");

  std::vector<double> saves;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = Clock::now();
    editor->OnSaveLevelClicked();
    saves.push_back(ms(t0, Clock::now()));
    engine.runFrame(kFrame);
  }
  const size_t pngBytes = App::CustomLevel()->Image ? App::CustomLevel()->Image->size() : 0;

  // The game's side, in a scene of its own: read every level file, rebuild the level.
  engine.loadScene("Game");
  engine.runFrames(3, kFrame);
  std::vector<double> loads, reads;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = Clock::now();
    std::vector<std::shared_ptr<CustomLevel>> levels = CustomLevelsManager::LoadLevels();
    auto t1 = Clock::now();
    if (levels.size() != 1) {
      std::printf("the saved level was not read back\n");
      return 1;
    }
    engine::GameObject& floor = engine.createObject("BenchFloor");
    Level* level = levels.front()->Load(floor).get();
    auto t2 = Clock::now();
    if (!level || level->gameObject().childCount() != kItems) {
      std::printf("the level was not rebuilt whole\n");
      return 1;
    }
    reads.push_back(ms(t0, t1));
    loads.push_back(ms(t0, t2));
    engine.destroy(&level->gameObject());
    engine.destroy(&floor);
    engine.runFrame(kFrame);
  }

  std::printf("custom level of %d items, thumbnail %zu bytes, %d rounds\n", kItems, pngBytes, rounds);
  report("save with thumbnail (editor)", saves, kSaveBudgetMs);
  report("read the file (decode only)", reads, kLoadBudgetMs);
  report("read and rebuild by Load (game)", loads, kLoadBudgetMs);
  engine.shutdown();
  return 0;
}
