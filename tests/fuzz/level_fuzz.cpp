// Fuzz target: the custom-level file reader (".lvl"), through the decoder that
// CustomLevelsManager loads levels with. Seeds: tests/fuzz/corpus/level.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/custom_level_codec.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  (void)CustomLevelCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
