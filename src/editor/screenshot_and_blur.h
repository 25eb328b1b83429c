#pragma once
// One frame of a camera drawn off screen: the level thumbnails of the editor.
#include <memory>

namespace render {
class Camera;
class RenderTarget;
}  // namespace render

class ScreenshotAndBlur {
 public:
  // The camera drawn once into a new width x height picture (its own target is left as it was);
  // nullptr (logged) when nothing can be drawn, as in a run without a window.
  static std::unique_ptr<render::RenderTarget> GetScreenshot(render::Camera& camera, int width, int height);
};
