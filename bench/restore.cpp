// The restore of a large backup: 2,000 owned flags and 2,000 level records (a long-played game
// with many custom levels) written back into the preferences, which are flushed once at the end.
// Reports the time per restore and the preference writes it took (the "flushes" counter, 1).
//
//   bench_restore [--benchmark_repetitions=N]
//
// The data folder is a temp folder on the real disk, so the one flush includes its fsyncs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app.h"
#include "core/backup.h"
#include "core/backup_manager.h"
#include "engine/log.h"
#include "io/data_folder.h"
#include "prefs/process_store.h"

namespace {

constexpr int kEntries = 2000;

Backup largeBackup(int coins) {
  Backup backup(coins, 5, 6.5f, 7);
  for (int i = 0; i < kEntries; ++i) {
    InsertOrAssign(backup.ItemBuyStatus(), "Item " + std::to_string(i), i % 2 == 0);
    InsertOrAssign(backup.LevelsRecords(), "CustomLevel " + std::to_string(i), i * 10 + coins);
  }
  for (StatisticsName statistic : AllStatisticsNames) backup.Statistics()[statistic] = coins;
  return backup;
}

void Restore2000ItemsAndRecords(benchmark::State& state) {
  engine::log::setQuiet(true);
  std::string folder = (std::filesystem::temp_directory_path() / "bench-restore-XXXXXX").string();
  if (!::mkdtemp(folder.data())) std::abort();
  io::setDataFolder(folder);
  prefs::openStore(std::filesystem::path(folder) / "prefs.json");
  App::ResetForTests();
  // Two backups taken in turn, so every restore changes every entry.
  const Backup backups[] = {largeBackup(100), largeBackup(200)};
  int which = 0;
  const int writesBefore = prefs::store().writeCount();
  for (auto _ : state) {
    if (!BackupManager::Restore(backups[which])) state.SkipWithError("the restore failed");
    which = 1 - which;
  }
  state.counters["flushes"] = benchmark::Counter(prefs::store().writeCount() - writesBefore, benchmark::Counter::kAvgIterations);
  App::ResetForTests();
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(Restore2000ItemsAndRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
