#pragma once
// Pictures of what a test put on screen: the window's last frame saved and decoded, and the
// colour of a screen point in it. STICKFALL_SCREENSHOTS names a folder that keeps a copy.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/window.h"

namespace testing_support {

inline std::optional<render::Image> saveShot(render::Window& window, const std::filesystem::path& dir,
                                             const std::string& name) {
  std::filesystem::path p = dir / (name + ".png");
  if (!window.saveScreenshot(p)) return std::nullopt;
  if (const char* keep = std::getenv("STICKFALL_SCREENSHOTS"); keep && *keep)
    window.saveScreenshot(std::filesystem::path(keep) / (name + ".png"));
  auto bytes = io::readFile(p);
  if (!bytes) return std::nullopt;
  return render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
}

// The picture may be larger than the screen (a high-density window): the point is scaled.
inline engine::Color colourAt(const render::Image& img, engine::Engine& engine, engine::Vec2 px) {
  float sx = static_cast<float>(img.width) / static_cast<float>(engine.screenWidth());
  float sy = static_cast<float>(img.height) / static_cast<float>(engine.screenHeight());
  return img.color(static_cast<int>(px.x * sx), static_cast<int>(px.y * sy));
}

}  // namespace testing_support
