// Writes the fuzz seeds with the game's own writers: one folder per target under FOLDER. Stored
// records (backup, replay, level) with nulls, shared texts, nested arrays and every event
// parameter kind; a preference file with plain and scrambled entries; and, for the templates and
// layouts, copies of some of the game's own files.
// Usage: fuzz_corpus_writer FOLDER [RESOURCES]
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/backup.h"
#include "core/backup_codec.h"
#include "core/player_pref_float.h"
#include "core/player_pref_int.h"
#include "core/player_pref_string.h"
#include "io/atomic_file.h"
#include "prefs/process_store.h"
#include "records/custom_level_codec.h"
#include "records/replay_data_codec.h"

namespace {

namespace fs = std::filesystem;

// An encoder that returned nothing and a write that failed end the same way: one message naming
// the file, and false.
bool write(const fs::path& file, const std::optional<std::string>& bytes) {
  bool ok = bytes && io::writeFileAtomic(file, *bytes);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", file.c_str());
  return ok;
}

// The error code is reused, and the copy overwrites what the folder step left in it. That loses
// nothing, since a folder that could not be made makes the copy fail too. An existing seed is
// replaced, so the writer can run again over the same folder.
bool copyResource(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong usage, 1 when a seed could not be written, 0 when all went well.
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s FOLDER [RESOURCES]\n", argv[0]);
    return 2;
  }
  const fs::path folder = argv[1];
  const fs::path resources = argc == 3 ? fs::path(argv[2]) : fs::path(STICKFALL_RESOURCES);

  // Held by a shared pointer because the backup below keeps this same level in its list, while the
  // replay is made from a plain pointer to it.
  auto level = std::make_shared<CustomLevel>("Hill 2");
  level->Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x89, 'P', 'N', 'G'});
  // The two items carry opposite flags, so both values of each flag reach the level and backup
  // seeds.
  level->FillLevelItems({{"Saw", {1, 2, 0}, {0, 0, 45}, {1, 1, 1}, 3, true, false},
                         {"Crate", {-1, 0, 0}, {0, 0, 0}, {2, 2, 1}, 0, false, true}},
                        false);

  auto replay = std::make_shared<Replay>(level.get());
  // Curve 0 is a sprite's colour, curves 1 and 2 a position. Those two share path, type and
  // property and differ only in their keys: curve 2 runs from 2 at time 0 to 2 + 4 * 0.5 = 4 at
  // time 0.4.
  for (int c = 0; c < 3; ++c) {
    auto curve = std::make_shared<ReplayCurve>("Doll/Head", c ? "Transform" : "SpriteRenderer", c ? "localPosition.x" : "m_Color.a", nullptr);
    for (int k = 0; k < 5; ++k) curve->Keys.push_back({k * 0.1f, c + k * 0.5f});
    replay->Curves.push_back(curve);
  }
  // One event for each kind of parameter: a number, a text and none at all.
  replay->Events.push_back(std::make_shared<ReplayEvent>(0.1f, "Doll/Head", "ShowBone", 2.5f));
  replay->Events.push_back(std::make_shared<ReplayEvent>(0.2f, "Doll", "Scream", std::string("Ouch")));
  replay->Events.push_back(std::make_shared<ReplayEvent>(0.3f, "Bomb", "Blow", std::monostate{}));

  // A repeated name and an empty one, then as many inner lists as names, the middle one empty.
  DismountData data("Doll", "Custom Hill 2", 1, "Car", {"Saw", "", "Saw"}, 1234);
  data.SpawnedIds = std::vector<std::vector<int32_t>>{{0, 1}, {}, {2}};
  DismountData bare("", "Level1", 0, "", {}, 0);

  Backup backup(4321, 7, 12.5f, 3600);
  InsertOrAssign(backup.ItemBuyStatus(), std::string("Saw"), true);
  InsertOrAssign(backup.ItemBuyStatus(), std::string("Buggy"), false);
  backup.Customlevels().push_back(level);
  InsertOrAssign(backup.LevelsRecords(), std::string("CustomHill 2"), 1500);
  InsertOrAssign(backup.LevelsRecords(), std::string("Canyon"), 900);
  InsertOrAssign(backup.Replays(), std::string("Best run"), replay);
  InsertOrAssign(backup.ReplaysData(), std::string("Best run"), data);
  // A null replay under a key that still has its run record, so the reader meets an entry without
  // a recording.
  InsertOrAssign(backup.Replays(), std::string("No recording"), std::shared_ptr<Replay>());
  InsertOrAssign(backup.ReplaysData(), std::string("No recording"), bare);
  // Three times the enum's value gives each statistic its own number, so entries that changed
  // places would show.
  for (StatisticsName statistic : AllStatisticsNames) backup.Statistics()[statistic] = static_cast<int>(statistic) * 3;

  // This chain stops at the first failure and leaves the later seeds unwritten. The steps after it
  // run regardless and only add their result to ok.
  bool ok = write(folder / "replay" / "replay.rpl", ReplayDataCodec::EncodeReplay(*replay)) &&
            write(folder / "replay" / "empty_replay.rpl", ReplayDataCodec::EncodeReplay(Replay())) &&
            write(folder / "replay" / "run_record.add", ReplayDataCodec::EncodeDismountData(data)) &&
            write(folder / "replay" / "bare_run_record.add", ReplayDataCodec::EncodeDismountData(bare)) &&
            write(folder / "level" / "level.lvl", CustomLevelCodec::Encode(*level)) &&
            write(folder / "level" / "empty_level.lvl", CustomLevelCodec::Encode(CustomLevel(""))) &&
            write(folder / "backup" / "full.bak", BackupCodec::Encode(backup)) &&
            write(folder / "backup" / "empty.bak", BackupCodec::Encode(Backup(100, 0, 0, 0)));

  // The preference file as the store writes it: plain entries of each type and scrambled ones.
  const fs::path prefsFile = folder / "prefs" / "prefs.json";
  std::error_code ec;
  fs::create_directories(prefsFile.parent_path(), ec);
  // Entries of an earlier run must not carry over into the seed. A file that is not there is no
  // error here.
  fs::remove(prefsFile, ec);
  // Must come before the PlayerPref objects below: they are given no store of their own, yet their
  // values have to be in this file when it is flushed.
  prefs::Store& store = prefs::openStore(prefsFile);
  store.setInt("Statistics: BestScore", 9000);
  store.setFloat("Volume", 0.75f);
  store.setString("Name", "Ёжик \"quoted\"");
  PlayerPrefInt("Coins", true, 100).SetAndSave(4321);
  PlayerPrefFloat("GoalValue", true, 0).SetAndSave(12.5f);
  PlayerPrefString("Canyon Record", true, "").SetAndSave("900");
  // The flush stands first so that it runs even when ok is already false. The file is looked for
  // only after it.
  ok = store.flush() && fs::is_regular_file(prefsFile) && ok;

  // Only the file name is kept, so Hazards/Saw.json becomes template/Saw.json. Two resources of
  // the same name in different folders would overwrite each other. The copy stands left of && so
  // that one failure does not skip the rest.
  for (const char* name : {"propsVer/Crates.json", "Hazards/Saw.json", "Hazards/Bomb.json", "Hazards/ArrowsLauncher.json",
                           "VehiclesRuvo/Scooter.json", "DollsRuvo/Stickman.json", "Effects/Particles.json",
                           "Effects/TearBlood.json"})
    ok = copyResource(resources / name, folder / "template" / fs::path(name).filename()) && ok;
  for (const char* name : {"UI/MessageBox.json", "UI/SelectionWindowCell.json", "UI/ScorePanel.json"})
    ok = copyResource(resources / name, folder / "layout" / fs::path(name).filename()) && ok;
  return ok ? 0 : 1;
}
