/*
 * Draws one camera into a new off-screen target and gives the caller ownership of it.
 */
#include "editor/screenshot_and_blur.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "render/camera.h"
#include "render/render_target.h"
#include "render/renderer.h"

std::unique_ptr<render::RenderTarget> ScreenshotAndBlur::GetScreenshot(render::Camera& camera, int width, int height) {
  render::Renderer* renderer = render::Renderer::of(camera.gameObject().engine());
  if (!renderer) {
    engine::log::warnOnce("screenshot-no-renderer", "No picture can be taken: nothing draws in this run");
    return nullptr;
  }
  // When the draw fails, the unique_ptr frees the target on return, so the caller gets a drawn
  // picture or nullptr.
  auto target = std::make_unique<render::RenderTarget>(renderer->window(), width, height);
  if (!renderer->renderCamera(camera, *target)) return nullptr;
  return target;
}
