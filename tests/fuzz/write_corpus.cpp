// Writes the fuzz seeds: one small stream of each stored record, with nulls, shared texts, nested
// arrays and every event parameter kind. Usage: fuzz_corpus_writer FOLDER
#include <cstdio>
#include <filesystem>

#include "records/custom_level_codec.h"
#include "io/atomic_file.h"
#include "records/replay_data_codec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder = argv[1];

  CustomLevel level("Hill 2");
  level.Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x89, 'P', 'N', 'G'});
  level.FillLevelItems({{"Saw", {1, 2, 0}, {0, 0, 45}, {1, 1, 1}, 3, true, false},
                        {"Crate", {-1, 0, 0}, {0, 0, 0}, {2, 2, 1}, 0, false, true}},
                       false);

  Replay replay(&level);
  for (int c = 0; c < 3; ++c) {
    auto curve = std::make_shared<ReplayCurve>("Doll/Head", c ? "Transform" : "SpriteRenderer", c ? "localPosition.x" : "m_Color.a", nullptr);
    for (int k = 0; k < 5; ++k) curve->Keys.push_back({k * 0.1f, c + k * 0.5f});
    replay.Curves.push_back(curve);
  }
  replay.Events.push_back(std::make_shared<ReplayEvent>(0.1f, "Doll/Head", "ShowBone", 2.5f));
  replay.Events.push_back(std::make_shared<ReplayEvent>(0.2f, "Doll", "Scream", std::string("Ouch")));
  replay.Events.push_back(std::make_shared<ReplayEvent>(0.3f, "Bomb", "Blow", std::monostate{}));

  DismountData data("Doll", "Custom Hill 2", 1, "Car", {"Saw", "", "Saw"}, 1234);
  data.SpawnedIds = std::vector<std::vector<int32_t>>{{0, 1}, {}, {2}};
  DismountData bare("", "Level1", 0, "", {}, 0);

  bool ok = io::writeFileAtomic(folder / "replay.rpl", ReplayDataCodec::EncodeReplay(replay).value()) &&
            io::writeFileAtomic(folder / "empty_replay.rpl", ReplayDataCodec::EncodeReplay(Replay()).value()) &&
            io::writeFileAtomic(folder / "run_record.add", ReplayDataCodec::EncodeDismountData(data).value()) &&
            io::writeFileAtomic(folder / "bare_run_record.add", ReplayDataCodec::EncodeDismountData(bare).value()) &&
            io::writeFileAtomic(folder / "level.lvl", CustomLevelCodec::Encode(level).value());
  return ok ? 0 : 1;
}
