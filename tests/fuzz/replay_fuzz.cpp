// Fuzz target: the saved-replay readers, the recording (".rpl") and the run record (".add"),
// through the decoders that ReplayManager loads them with. Seeds: tests/fuzz/corpus/replay.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
  return 0;
}
