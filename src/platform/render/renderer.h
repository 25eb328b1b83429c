#pragma once
// Draws each frame: every active camera by depth (lower first) into its render target or the
// window's frame, then the overlays (the interface, then the debug GUI) over the world, then
// presents. Within a camera, drawables go by sorting order, then z (farther first), then scene
// order. Added to the engine's systems on creation; its render hook runs after the tweens.
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "render/painter.h"

namespace render {

class Camera;
class Drawable;
class RenderTarget;
class Window;

// Overlay orders: lower draws first. The debug GUI goes last, over everything.
namespace overlay_order {
constexpr int kInterface = 0;
constexpr int kDebug = 1 << 30;
}  // namespace overlay_order

class Renderer : public engine::System {
 public:
  // Draws in window pixels; the painter's target is the frame and no clip is set.
  using OverlayFn = std::function<void(Painter&)>;

  // The window must outlive the renderer.
  Renderer(engine::Engine& engine, Window& window);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void render() override;
  // The renderer drawing for `engine`, or nullptr (tests without a window).
  static Renderer* of(const engine::Engine& engine);
  // Draws one camera's view once into the target, sized to it (thumbnails, icons); the camera's
  // own target and the current drawing target are left as they were. False when nothing could
  // be drawn (logged).
  bool renderCamera(Camera& camera, RenderTarget& target);

  int addOverlay(OverlayFn draw, int order = overlay_order::kInterface);
  void removeOverlay(int id);

  Window& window() { return window_; }
  Painter& painter() { return painter_; }
  // Drawables drawn in the last frame, all cameras together (the debug overlay shows it).
  int lastDrawCount() const { return drawCount_; }

 private:
  // The active drawables of the scene, in scene order (one walk of the tree serves all cameras).
  std::vector<Drawable*> collect() const;
  void drawCamera(Camera& camera, int targetWidth, int targetHeight, const std::vector<Drawable*>& drawables);

  engine::Engine& engine_;
  Window& window_;
  Painter painter_;
  struct Overlay {
    int id;
    int order;
    OverlayFn draw;
  };
  std::vector<Overlay> overlays_;
  int nextOverlay_ = 1;
  int drawCount_ = 0;
};

}  // namespace render
