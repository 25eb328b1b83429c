// Stored-record figures: a replay of 60 s of a run (400 curves of 900 keys, 300 events) written
// and read back, and a backup-like graph holding 20 such replays with their run records. Prints
// times, bytes, and the reader's peak memory against the file size, then checks the targets:
// write + read of the 60 s replay under 50 ms, reader peak under 4 times the file size.
//
// Run a release build: bench_records [repeats]
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "records/custom_level_codec.h"
#include "io/nrbf_collections.h"
#include "records/replay_data_codec.h"

// --- live-byte counting, for the reader's peak memory ----------------------------------------
namespace {
// Sum of the usable sizes of the blocks now held through operator new. This counter and the peak
// are plain globals without locking, so the figures hold only while one thread allocates.
size_t g_live = 0;
size_t g_peak = 0;

void* allocate(size_t n) {
  // malloc(0) may return null, which the next line would take for exhausted memory, so a request
  // for zero bytes becomes one byte.
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  // Counts what the allocator really set aside, which can exceed n. release() asks the same
  // function about the same block, so each block adds and subtracts an equal amount and needs no
  // size header.
  g_live += malloc_usable_size(p);
  g_peak = std::max(g_peak, g_live);
  return p;
}
void release(void* p) {
  // Deleting null is legal and must leave the count alone.
  if (!p) return;
  // The size has to be read before the free; afterwards the pointer may no longer be queried.
  g_live -= malloc_usable_size(p);
  std::free(p);
}

// Peak bytes allocated by fn beyond what was live when it started.
template <class F> size_t peakOf(F&& fn) {
  // Lowers the high-water mark to the current level, so earlier peaks don't count. With 10 MB live
  // at the start and a high point of 14 MB inside fn, the result is 4 MB.
  size_t base = g_live;
  g_peak = g_live;
  fn();
  return g_peak - base;
}
}  // namespace

// These replacements apply to the whole program, library containers included. Every form shown
// goes through the same allocate/release pair, so the count stays balanced; memory taken by
// calling malloc directly is not seen.
void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }

namespace {

constexpr int kCurves = 400;
constexpr int kKeys = 900;  // 60 s sampled at 15 a second
constexpr int kEvents = 300;
constexpr int kBackupReplays = 20;
constexpr double kTargetMs = 50;
constexpr double kTargetPeakRatio = 4;

// Indexed by c % 4 in makeReplay, so it must keep at least four entries.
const char* const kProperties[] = {"localPosition.x", "localPosition.y", "localRotation.z", "localRotation.w"};

Replay makeReplay() {
  Replay r;
  for (int c = 0; c < kCurves; ++c) {
    // Four consecutive curves share one part: curve 5 is "localPosition.y" of "Doll/Part1", and
    // the 400 curves cover 100 parts.
    auto curve = std::make_shared<ReplayCurve>("Doll/Part" + std::to_string(c / 4), "Transform", kProperties[c % 4], nullptr);
    curve->Keys.reserve(kKeys);
    // Key times run from 0 to 899 / 15, about 59.93 s. Values start at the curve's index and rise
    // by 0.01 a key, so curve 2 has 3.0 at key 100.
    for (int k = 0; k < kKeys; ++k) curve->Keys.push_back({k / 15.0f, static_cast<float>(c) + 0.01f * static_cast<float>(k)});
    r.Curves.push_back(curve);
  }
  for (int e = 0; e < kEvents; ++e) {
    // The argument kind cycles with e: default-constructed, float, string. Event 4 carries the
    // float 2.0, event 5 the string.
    engine::CallArg p;
    if (e % 3 == 1) p = 0.5f * static_cast<float>(e);
    else if (e % 3 == 2) p = std::string("Scream");
    // Events are 0.2 s apart, the last at 59.8 s, so they span the same minute as the keys.
    r.Events.push_back(std::make_shared<ReplayEvent>(e * 0.2f, "Doll/Part" + std::to_string(e % 14), "ShowBone", p));
  }
  return r;
}

DismountData makeRunRecord(int i) {
  DismountData d("Doll" + std::to_string(i % 3), "Level" + std::to_string(i % 10), 1, "Car", {"Saw", "", "Crate"}, 1000 + i);
  d.SpawnedIds = std::vector<std::vector<int32_t>>{{0, 1, 2}, {3}};
  return d;
}

// The steady clock never goes backwards, so a change of the system time can't distort a timing.
double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of `repeats` timings of fn, in milliseconds.
template <class F> double medianMs(int repeats, F&& fn) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    auto start = std::chrono::steady_clock::now();
    fn();
    times.push_back(msSince(start));
  }
  std::sort(times.begin(), times.end());
  // Needs at least one repeat, which both callers' clamps ensure. 15 timings give index 7, the
  // true middle; an even count gives the upper of the two middle values.
  return times[times.size() / 2];
}

// The backup-like graph: a root holding a map name -> Replay and a map name -> DismountData.
struct BackupShapes {
  io::nrbf::MapShape replays = io::nrbf::mapShape(
      "System.String", io::nrbf::MemberType::string(), std::string(ReplayDataCodec::kReplayClass) + ", " + std::string(kRecordsLibrary),
      io::nrbf::MemberType::ourClass(std::string(ReplayDataCodec::kReplayClass)));
  io::nrbf::MapShape records = io::nrbf::mapShape(
      "System.String", io::nrbf::MemberType::string(),
      std::string(ReplayDataCodec::kDismountDataClass) + ", " + std::string(kRecordsLibrary),
      io::nrbf::MemberType::ourClass(std::string(ReplayDataCodec::kDismountDataClass)));
  // Must stay declared after both maps: members are initialized in declaration order, and this
  // initializer reads their list names.
  io::nrbf::ClassShape root{"BenchBackup",
                            false,
                            {{"Replays", io::nrbf::MemberType::systemClass(replays.list.list.name)},
                             {"ReplaysData", io::nrbf::MemberType::systemClass(records.list.list.name)}}};
  io::nrbf::KnownClasses known;
  BackupShapes() {
    // The reader is handed this set, so the root, both map shapes and the codec's own classes are
    // all registered before any read.
    known.add(root);
    io::nrbf::addClasses(known, replays);
    io::nrbf::addClasses(known, records);
    ReplayDataCodec::AddClasses(known);
  }
};

std::string writeBackup(const BackupShapes& s, const std::vector<std::string>& names, const Replay& replay,
                        const std::vector<DismountData>& data) {
  io::nrbf::Writer w(kRecordsLibrary);
  w.object(s.root, [&] {
    // The same replay is written out under every name, while the run records differ. data is
    // indexed alongside names and must be at least as long.
    io::nrbf::writeMap(w, s.replays, names.size(), [&w, &names, &replay](size_t i) {
      w.string(names[i]);
      w.reference([&w, &replay] { ReplayDataCodec::WriteReplay(w, replay); });
    });
    io::nrbf::writeMap(w, s.records, names.size(), [&w, &names, &data](size_t i) {
      w.string(names[i]);
      // Captures the record's address by value, so the inner callback doesn't depend on the entry
      // callback's local i.
      w.reference([&w, d = &data[i]] { ReplayDataCodec::WriteDismountData(w, *d); });
    });
  });
  return w.finish().value_or("");
}

size_t readBackup(const BackupShapes& s, const std::string& bytes) {
  auto r = io::nrbf::read(bytes, s.known);
  if (!r.graph) {
    std::printf("backup read failed: %s\n", r.error.c_str());
    // Zero can't match the key total main expects, so a failed read is reported there as a failed
    // round trip.
    return 0;
  }
  const io::nrbf::Graph& g = *r.graph;
  size_t keys = 0;
  // Both vectors keep every decoded object alive until the return, so the measured peak includes
  // the graph and all results together.
  std::vector<std::shared_ptr<Replay>> replays;
  std::vector<std::shared_ptr<DismountData>> records;
  for (auto& [name, value] : io::nrbf::mapEntries(g, g.member(g.root(), "Replays"), s.replays)) {
    replays.push_back(ReplayDataCodec::ReadReplay(g, value));
    for (auto& c : replays.back()->Curves) keys += c->Keys.size();
  }
  for (auto& [name, value] : io::nrbf::mapEntries(g, g.member(g.root(), "ReplaysData"), s.records))
    records.push_back(ReplayDataCodec::ReadDismountData(g, value));
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that isn't a number parses as 0 and is raised to 1, which medianMs relies on.
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  bool ok = true;

  // One replay of 60 s.
  Replay replay = makeReplay();
  std::string bytes = ReplayDataCodec::EncodeReplay(replay).value_or("");
  double writeMs = medianMs(repeats, [&] { bytes = ReplayDataCodec::EncodeReplay(replay).value_or(""); });
  std::shared_ptr<Replay> back;
  // From the second repeat on, assigning to back also destroys the previous replay, so that cost
  // is part of the read time.
  double readMs = medianMs(repeats, [&] { back = ReplayDataCodec::DecodeReplay(bytes); });
  // Compares the curve count and the last curve's key count only; events and key values are not
  // compared.
  if (!back || back->Curves.size() != kCurves || back->Curves.back()->Keys.size() != kKeys) {
    std::printf("replay round trip FAILED\n");
    return 1;
  }
  back.reset();
  size_t peak = peakOf([&] { back = ReplayDataCodec::DecodeReplay(bytes); });
  back.reset();
  double ratio = static_cast<double>(peak) / static_cast<double>(bytes.size());
  std::printf("replay 60 s (%d curves x %d keys, %d events): %zu bytes\n", kCurves, kKeys, kEvents, bytes.size());
  std::printf("  write %.2f ms, read %.2f ms, together %.2f ms (target < %.0f ms)\n", writeMs, readMs, writeMs + readMs,
              kTargetMs);
  std::printf("  reader peak %zu bytes = %.2f x the file (target < %.0f x), the result records included\n", peak, ratio,
              kTargetPeakRatio);
  bool timeOk = writeMs + readMs < kTargetMs, memoryOk = ratio < kTargetPeakRatio;
  std::printf("  time %s, memory %s\n", timeOk ? "PASS" : "FAIL", memoryOk ? "PASS" : "FAIL");
  // A missed target doesn't stop the program: the backup part still runs and the exit code becomes
  // 1 at the end. A failed round trip returns at once.
  ok = ok && timeOk && memoryOk;

  // The backup-like graph of 20 replays.
  BackupShapes shapes;
  std::vector<std::string> names;
  std::vector<DismountData> data;
  for (int i = 0; i < kBackupReplays; ++i) {
    names.push_back("Replay " + std::to_string(i));
    data.push_back(makeRunRecord(i));
  }
  // The backup is far larger, so it gets a fifth of the repeats: 15 gives 3, and 4 would give 0
  // but is raised to 1.
  const int backupRepeats = std::max(1, repeats / 5);
  std::string backup;
  double backupWriteMs = medianMs(backupRepeats, [&] { backup = writeBackup(shapes, names, replay, data); });
  size_t keys = 0;
  double backupReadMs = medianMs(backupRepeats, [&] { keys = readBackup(shapes, backup); });
  // Expects 20 x 400 x 900 = 7,200,000 keys. Run records are decoded but not part of this count.
  if (keys != static_cast<size_t>(kBackupReplays) * kCurves * kKeys) {
    std::printf("backup round trip FAILED (%zu keys)\n", keys);
    return 1;
  }
  size_t backupPeak = peakOf([&] { keys = readBackup(shapes, backup); });
  double backupRatio = static_cast<double>(backupPeak) / static_cast<double>(backup.size());
  std::printf("backup-like graph (%d replays and run records): %zu bytes\n", kBackupReplays, backup.size());
  std::printf("  write %.1f ms, read %.1f ms\n", backupWriteMs, backupReadMs);
  std::printf("  reader peak %zu bytes = %.2f x the file, %s\n", backupPeak, backupRatio,
              backupRatio < kTargetPeakRatio ? "PASS" : "FAIL");
  // Only the memory ratio is judged for the backup; its times are printed without a target.
  ok = ok && backupRatio < kTargetPeakRatio;
  return ok ? 0 : 1;
}
