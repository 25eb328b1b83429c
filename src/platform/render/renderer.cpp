/*
 * Draws a frame by sorting the active cameras, drawing the scene's drawables through each one,
 * running the overlays on top and presenting the window. The drawables are collected once per
 * frame, and drawCamera filters and sorts them for its own camera. renderCamera takes the same
 * path for a single camera outside that sequence. All of them share one painter, so the clip and
 * SDL's drawing target must be reset after each use.
 */
#include "render/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "render/camera.h"
#include "render/drawable.h"
#include "render/frame_stats.h"
#include "render/render_target.h"
#include "render/shape_mesh.h"
#include "render/window.h"

namespace render {

namespace {
// Registry of the live renderers, which lets of() find one from its engine alone. The constructor
// adds an entry and the destructor removes it, so no dangling pointer stays behind.
std::vector<Renderer*>& renderers() {
  static std::vector<Renderer*> all;
  return all;
}
}  // namespace

Renderer::Renderer(engine::Engine& engine, Window& window)
    : engine_(engine), window_(window), painter_(window.sdlRenderer(), window.device()) {
  engine_.addSystem(this);
  renderers().push_back(this);
}

Renderer::~Renderer() {
  std::erase(renderers(), this);
  engine_.removeSystem(this);
}

Renderer* Renderer::of(const engine::Engine& engine) {
  for (Renderer* r : renderers())
    if (&r->engine_ == &engine) return r;
  return nullptr;
}

int Renderer::addOverlay(OverlayFn draw, int order) {
  overlays_.push_back({nextOverlay_, order, std::move(draw)});
  // The stable sort keeps overlays of equal order in the sequence they were added, so the later
  // one draws on top.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return nextOverlay_++;
}

void Renderer::removeOverlay(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void Renderer::render() {
  drawCount_ = 0;
  if (!window_.ok()) {
    // The frame's statistics are closed on this early exit too, as at the normal end.
    frame_stats::endFrame();
    return;
  }
  SDL_Renderer* sdl = window_.sdlRenderer();
  window_.beginFrame();
  painter_.beginFrame();
  // Read after beginFrame(), so this is the target the frame is drawn to; cameras with their own
  // target switch back to it.
  SDL_Texture* frame = SDL_GetRenderTarget(sdl);

  std::vector<Camera*> cameras;
  for (Camera* c : engine_.findComponents<Camera>())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  std::vector<Drawable*> drawables = cameras.empty() ? std::vector<Drawable*>{} : collect();
  for (Camera* c : cameras) {
    const auto& target = c->targetTexture();
    if (target && target->ok()) {
      SDL_SetRenderTarget(sdl, target->texture().sdl());
      drawCamera(*c, target->width(), target->height(), drawables);
      SDL_SetRenderTarget(sdl, frame);
    } else {
      // A camera whose target is missing or unusable draws into the window's frame instead.
      drawCamera(*c, window_.width(), window_.height(), drawables);
    }
  }

  // drawCamera leaves the clip at the last camera's rectangle, which would cut off the overlays.
  painter_.setClip(std::nullopt);
  // Overlays may add or remove overlays while drawing: iterate over a copy.
  for (auto& o : std::vector<Overlay>(overlays_)) o.draw(painter_);
  painter_.setClip(std::nullopt);
  window_.present();
  frame_stats::endFrame();
}

bool Renderer::renderCamera(Camera& camera, RenderTarget& target) {
  if (!window_.ok() || !target.ok()) {
    engine::log::warn("A camera cannot be drawn into an unusable render target");
    return false;
  }
  SDL_Renderer* sdl = window_.sdlRenderer();
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  SDL_SetRenderTarget(sdl, target.texture().sdl());
  drawCamera(camera, target.width(), target.height(), collect());
  painter_.setClip(std::nullopt);
  SDL_SetRenderTarget(sdl, previous);
  return true;
}

std::vector<Drawable*> Renderer::collect() const {
  std::vector<Drawable*> out;
  for (Drawable* d : engine_.findComponents<Drawable>())
    if (d->isActiveAndEnabled()) out.push_back(d);
  return out;
}

void Renderer::drawCamera(Camera& camera, int targetWidth, int targetHeight, const std::vector<Drawable*>& drawables) {
  Rect rect = camera.pixelRectIn(targetWidth, targetHeight);
  float size = camera.orthographicSize();
  // Written as !(size > 0) so that NaN is caught along with zero and negative sizes.
  if (!(size > 0) || !std::isfinite(size) || rect.empty()) {
    engine::log::warnOnce(fmt::format("camera-size:{}", camera.gameObject().name()),
                          fmt::format("Camera \"{}\" has an unusable size {}; it draws nothing",
                                      camera.gameObject().name(), size));
    return;
  }
  painter_.setClip(rect);
  if (camera.clearsBackground()) {
    SDL_Renderer* sdl = window_.sdlRenderer();
    SDL_Color bg = toSdl(camera.backgroundColor());
    // Without blending the background replaces what is there, alpha included, so a transparent
    // background colour really clears a render target.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, bg.a);
    // A filled rectangle rather than SDL_RenderClear, which ignores the clip and would wipe the
    // whole target, including the areas of other cameras.
    SDL_FRect fr{rect.x, rect.y, rect.w, rect.h};
    frame_stats::countDraw();
    SDL_RenderFillRectF(sdl, &fr);
  }

  struct Item {
    int order;
    float depth;
    Drawable* drawable;
  };
  std::vector<Item> items;
  for (Drawable* d : drawables) {
    if (!camera.seesLayer(d->gameObject().layer())) continue;
    float depth = d->sortDepth();
    items.push_back({d->sortingOrder(), std::isfinite(depth) ? depth : 0.0f, d});  // NaN would break the sort
  }
  // Sorting order first; then larger z (farther) first; scene order breaks ties.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });

  DrawContext ctx{painter_, camera.worldToPixels(rect), camera.pixelsPerUnit(rect),
                  static_cast<int>(engine_.time().frameCount), window_.textures(), rect};
  for (Item& it : items) {
    // The list was collected before any drawing began, so a drawable that has died since is
    // skipped and not counted.
    if (!it.drawable->alive()) continue;
    it.drawable->draw(ctx);
    ++drawCount_;
  }
}

}  // namespace render
