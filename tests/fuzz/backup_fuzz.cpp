// Fuzz target: the backup file's reader. Any input gives a backup or an error, never a crash, a
// hang or an allocation past the reader's bound. Seeds: tests/fuzz/corpus/backup.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/backup_codec.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  (void)BackupCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
