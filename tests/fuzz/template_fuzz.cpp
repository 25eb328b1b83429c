// Fuzz target: JSON templates (levels, props, vehicles, dolls, hazards, effects) as the engine
// builds them: the object tree, nested templates by name, and every component's reading of its
// fields, then two frames of its life (awake, start, physics, drawing). Seeds:
// tests/fuzz/corpus/template.
#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_game::engine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<nlohmann::json> tree = fuzz_game::parse(data, size);
  if (!tree) return 0;
  engine::Engine& e = fuzz_game::engine();
  e.instantiateJson(*tree);
  e.runFrames(2);
  fuzz_game::clear(e);
  return 0;
}
