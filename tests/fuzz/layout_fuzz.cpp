// Fuzz target: interface layouts (screens, panels, dialogs) as ui::loadLayout makes them: the tree
// under a canvas, laid out at once, then two frames. Seeds: tests/fuzz/corpus/layout.
#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"
#include "ui/ui_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_game::engine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<nlohmann::json> tree = fuzz_game::parse(data, size);
  if (!tree) return 0;
  engine::Engine& e = fuzz_game::engine();
  static const nlohmann::json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}};
  engine::GameObject* parent = e.instantiateJson(canvas);
  e.instantiateJson(*tree, parent);
  if (ui::UiSystem* ui = ui::UiSystem::of(e)) ui->layout();
  e.runFrames(2);
  fuzz_game::clear(e);
  return 0;
}
