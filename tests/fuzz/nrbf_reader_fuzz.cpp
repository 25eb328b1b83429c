// libFuzzer target for the stored-record reader: any input must give a record or an error,
// never a crash, a hang or an unbounded allocation. Built by cmake/fuzz.cmake with clang; seeds
// in tests/fuzz/corpus (written by fuzz_corpus_writer).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/custom_level_codec.h"
#include "engine/log.h"
#include "records/replay_data_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)ReplayDataCodec::DecodeReplay(bytes, &error);
  (void)ReplayDataCodec::DecodeDismountData(bytes, &error);
  (void)CustomLevelCodec::Decode(bytes, &error);
  return 0;
}
