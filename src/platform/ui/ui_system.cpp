/*
 * Lays out canvases, routes pointer and keys to components, and draws. layout() walks the active
 * canvases and rebuilds items_, a flat back-to-front list with each graphic's pixel matrix, alpha,
 * clip and raycast flag. hitTest() reads that list backwards and draw() forwards, so what is on
 * top on screen is hit first. input() and draw() each lay out anew before using it.
 */
#include "ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/log.h"
#include "render/painter.h"
#include "render/renderer.h"
#include "render/window.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/layout_controller.h"
#include "ui/rect_mask.h"
#include "ui/rect_transform.h"

namespace ui {

using engine::Affine;
using engine::GameObject;
using engine::Vec2;

namespace {

// Counts levels below a canvas, whose children are at 1. The warning in walk() spells out 64, so
// change both.
constexpr int kMaxDepth = 64;

std::map<engine::Engine*, UiSystem*>& registry() {
  static std::map<engine::Engine*, UiSystem*> r;
  return r;
}

// The search stops at the first enabled canvas on a branch; walk() visits one nested below it as
// an ordinary object.
void collectCanvases(GameObject& g, std::vector<Canvas*>& out) {
  if (!g.alive() || !g.activeSelf()) return;
  if (auto* c = g.getComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;
  }
  for (auto& ch : g.children()) collectCanvases(*ch, out);
}

std::optional<render::Rect> intersect(std::optional<render::Rect> a, render::Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return render::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the four mapped corners, so a 100 x 100 square turned by 45 degrees gives
// one about 141 wide.
render::Rect screenBounds(const Affine& m, const render::Rect& r) {
  Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

template <class H, class F>
void sendTo(GameObject* g, F&& fn) {
  if (!g || !g->alive()) return;
  std::vector<engine::Handle<engine::Component>> comps;
  // A handler may add, remove or destroy components, so handles are collected first and each is
  // checked just before its call.
  for (auto& c : g->components()) comps.emplace_back(c.get());
  for (auto& hc : comps) {
    engine::Component* c = hc.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) fn(*h);
  }
}

}  // namespace

UiSystem::UiSystem(engine::Engine& engine) : engine_(engine) {
  registry()[&engine] = this;
  engine.addSystem(this);
}

UiSystem::~UiSystem() {
  detachRenderer();
  engine_.removeSystem(this);
  auto it = registry().find(&engine_);
  // A later UiSystem for the same engine takes over the entry, and the older one must not erase
  // it.
  if (it != registry().end() && it->second == this) registry().erase(it);
}

UiSystem* UiSystem::of(engine::Engine& engine) {
  auto it = registry().find(&engine);
  return it == registry().end() ? nullptr : it->second;
}

// ---- layout ----------------------------------------------------------------------------------

void UiSystem::layout() {
  items_.clear();
  std::vector<Canvas*> canvases;
  for (auto& r : engine_.roots()) collectCanvases(*r, canvases);
  // Lower sortOrder comes first and so lies behind; the stable sort keeps equal canvases in tree
  // order.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : canvases) layoutCanvas(*c);
}

void UiSystem::layoutCanvas(Canvas& canvas) {
  GameObject& g = canvas.gameObject();
  RectTransform* rt = rectOf(g);
  Vec2 size = canvas.size();
  // Also true for NaN; such a canvas adds no items, so it is neither drawn nor hit.
  if (!(size.x > 0 && size.y > 0)) return;
  Vec2 center{size.x * 0.5f, size.y * 0.5f};
  if (rt) {
    rt->pivot = {0.5f, 0.5f};
    rt->applyLayout({0, 0, size.x, size.y}, Affine{}, &canvas);
  }
  // The canvas itself sits at its centre, unrotated and unscaled, whatever its Transform says.
  Affine m = Affine::trs(center, 0, {1, 1});
  // Children see a rectangle around the origin: for 1920 x 1080 it starts at (-960, -540), and m
  // moves the origin to (960, 540).
  render::Rect own{-center.x, -center.y, size.x, size.y};
  GroupState gs;
  for (auto* cg : g.getComponents<CanvasGroup>())
    if (cg->enabled()) {
      gs.alpha *= engine::clamp01(std::isfinite(cg->alpha) ? cg->alpha : 1.0f);
      gs.blocksRaycasts = gs.blocksRaycasts && cg->blocksRaycasts;
    }
  Affine screen = canvas.screenMatrix();
  if (auto* gr = handlerOn<Graphic>(g)) items_.push_back({gr, {screen * m, gs.alpha}, std::nullopt, gs.blocksRaycasts});
  for (size_t i = 0; i < g.children().size(); ++i)
    walk(*g.children()[i], own, m, canvas, screen, std::nullopt, gs.alpha, gs.blocksRaycasts, 1);
}

// Handles the object's own layout, then its graphics, then the children. clip, alpha and blocks
// are passed by value, so changes made here reach this subtree and not the siblings.
void UiSystem::walk(GameObject& g, const render::Rect& parentRect, const Affine& parentMatrix, Canvas& canvas,
                    const Affine& screen, std::optional<render::Rect> clip, float alpha, bool blocks, int depth) {
  if (!g.alive() || !g.activeSelf()) return;
  if (depth > kMaxDepth) {
    engine::log::warnOnce("ui-depth", "Interface tree deeper than 64 levels; the rest is not laid out");
    return;
  }
  RectTransform* rt = rectOf(g);
  render::Rect own = parentRect;
  Affine m;
  if (rt) {
    // Fitting comes before applyLayout so that what it sets on rt is in the rectangle read below.
    for (auto& c : g.components())
      if (c->alive() && c->enabled())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->fitSelf(*rt);
    rt->applyLayout(parentRect, parentMatrix, &canvas);
    own = rt->rect();
    m = rt->canvasMatrix();
  } else {
    engine::Transform& t = g.transform();
    m = parentMatrix * Affine::trs(t.localPosition().xy(), t.localAngle(), {t.localScale().x, t.localScale().y});
  }
  for (auto* cg : g.getComponents<CanvasGroup>()) {
    if (!cg->enabled()) continue;
    float a = engine::clamp01(std::isfinite(cg->alpha) ? cg->alpha : 1.0f);
    // Parent alpha 0.5 and own 0.8 give 0.4, or 0.8 when parents are ignored.
    alpha = cg->ignoreParentGroups ? a : alpha * a;
    blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : blocks && cg->blocksRaycasts;
  }
  Affine toPixels = screen * m;
  for (auto* gr : g.getComponents<Graphic>())
    if (gr->enabled()) items_.push_back({gr, {toPixels, alpha}, clip, blocks});
  // Set after the object's own graphics were queued, so a mask clips its descendants but not
  // itself. It needs rt, as otherwise own is the parent's rectangle.
  if (auto* mask = g.getComponent<RectMask>(); mask && mask->enabled() && rt) clip = intersect(clip, screenBounds(toPixels, own));
  // Children are arranged once this rectangle is known and before walk() lays them out.
  if (rt)
    for (auto& c : g.components())
      if (c->alive() && c->enabled())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->arrangeChildren(*rt);
  for (size_t i = 0; i < g.children().size(); ++i)
    walk(*g.children()[i], own, m, canvas, screen, clip, alpha, blocks, depth + 1);
}

// ---- hit testing and pointer -----------------------------------------------------------------

Graphic* UiSystem::hitTest(Vec2 px) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (!g || !it->blocks || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (it->clip && !it->clip->contains(px)) continue;
    if (std::fabs(it->draw.toPixels.det()) < 1e-12f) continue;  // scaled to nothing
    // Graphics test in their own space, so the pixel position is mapped back. The check above has
    // to come first, as a matrix with zero determinant has no inverse.
    Vec2 local = it->draw.toPixels.inverse().apply(px);
    if (g->hitTest(local)) return g;
  }
  return nullptr;
}

void UiSystem::input() {
  // Hit testing needs current positions, and keys go out after the pointer so that a press moving
  // the focus takes effect first.
  layout();
  pointer();
  if (engine::Component* f = focused_.get()) {
    if (!f->isActiveAndEnabled()) blur();
    else if (auto* fh = dynamic_cast<FocusHandler*>(f)) fh->onKeys(engine_.input());
  }
}

void UiSystem::updateHover(GameObject* hit, const PointerEvent& e) {
  std::vector<GameObject*> chain;
  // Ancestors count as hovered too. Going from one button to another in the same panel sends exit
  // to the first and enter to the second; the panel hears nothing.
  for (GameObject* g = hit; g; g = g->parent()) chain.push_back(g);
  auto inChain = [&](GameObject* g) { return std::find(chain.begin(), chain.end(), g) != chain.end(); };
  std::vector<engine::Handle<GameObject>> old = std::move(hovered_);
  hovered_.clear();
  for (auto& h : old)
    if (GameObject* g = h.get(); g && !inChain(g)) sendTo<PointerExitHandler>(g, [&](auto& x) { x.onPointerExit(e); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject* g = *it;
    bool was = std::any_of(old.begin(), old.end(), [&](auto& h) { return h.get() == g; });
    if (!was) sendTo<PointerEnterHandler>(g, [&](auto& x) { x.onPointerEnter(e); });
  }
  for (GameObject* g : chain) hovered_.emplace_back(g);
}

void UiSystem::pointer() {
  engine::Input& in = engine_.input();
  Vec2 pos = in.pointer;
  PointerEvent e;
  e.position = pos;
  e.delta = hasLastPos_ ? pos - lastPos_ : Vec2{};
  e.pressPosition = pressPos_;
  lastPos_ = pos;
  hasLastPos_ = true;

  // While captured, the pointer counts as over nothing, and hovered objects get their exit.
  Graphic* hitGraphic = captured_ && captured_() ? nullptr : hitTest(pos);
  GameObject* hit = hitGraphic ? &hitGraphic->gameObject() : nullptr;
  const bool blocksWorld = hit && !hitGraphic->passesToWorld;
  updateHover(hit, e);

  if (in.pointerPressed) {
    pressPos_ = pos;
    e.pressPosition = pos;
    pressedOnUi_ = blocksWorld;
    dragging_ = false;
    GameObject* down = handlerObject<PointerDownHandler>(hit);
    sendTo<PointerDownHandler>(down, [&](auto& x) { x.onPointerDown(e); });
    pressObject_ = down ? down : handlerObject<PointerClickHandler>(hit);
    eligibleForClick_ = pressObject_.get() != nullptr;
    dragObject_ = handlerObject<DragHandler>(hit);
    // A press anywhere else takes the keyboard focus away.
    if (engine::Component* f = focused_.get()) {
      GameObject* fo = &f->gameObject();
      bool onFocused = false;
      for (GameObject* g = hit; g; g = g->parent()) onFocused = onFocused || g == fo;
      if (!onFocused) blur();
    }
  }

  if (in.pointerHeld && !in.pointerPressed && !dragging_) {
    if (GameObject* d = dragObject_.get(); d && distance(pos, pressPos_) >= ui_tuning::kDragThresholdPx) {
      dragging_ = true;
      e.dragging = true;
      sendTo<DragHandler>(d, [&](auto& x) { x.onBeginDrag(e); });
      // A drag taken by another object ends the press: a button inside a dragged list gets its up
      // event and no click.
      if (GameObject* p = pressObject_.get(); p && p != d) {
        sendTo<PointerUpHandler>(p, [&](auto& x) { x.onPointerUp(e); });
        pressObject_.reset();
        eligibleForClick_ = false;
      }
    }
  } else if (in.pointerHeld && dragging_) {
    e.dragging = true;
    if (!(e.delta == Vec2{}))
      if (GameObject* d = dragObject_.get()) sendTo<DragHandler>(d, [&](auto& x) { x.onDrag(e); });
  }

  // A button no longer held with a press or drag still open counts as released, even if no release
  // was reported.
  bool releasing = in.pointerReleased || (!in.pointerHeld && (pressObject_ || dragging_));
  if (releasing) {
    if (GameObject* p = pressObject_.get()) {
      sendTo<PointerUpHandler>(p, [&](auto& x) { x.onPointerUp(e); });
      if (eligibleForClick_ && handlerObject<PointerClickHandler>(hit) == p)
        sendTo<PointerClickHandler>(p, [&](auto& x) { x.onPointerClick(e); });
    }
    if (dragging_)
      if (GameObject* d = dragObject_.get()) {
        e.dragging = true;
        sendTo<DragHandler>(d, [&](auto& x) { x.onEndDrag(e); });
      }
    pressObject_.reset();
    dragObject_.reset();
    eligibleForClick_ = false;
  }

  if (in.wheel != 0) {
    e.scroll = in.wheel;
    sendTo<ScrollHandler>(handlerObject<ScrollHandler>(hit), [&](auto& x) { x.onScroll(e); });
  }

  // A press that began on the interface keeps the world from seeing the pointer until it ends.
  pointerOverUi_ = blocksWorld || (in.pointerHeld && pressedOnUi_) || dragging_;
  // Cleared after pointerOverUi_ was worked out, so the frame that ends a drag still blocks the
  // world.
  if (releasing || !in.pointerHeld) {
    dragging_ = false;
    pressedOnUi_ = false;
  }
  if (pointerOverUi_) in.pointerBlocked = true;
}

void UiSystem::focus(engine::Component* handler) {
  if (focused_.get() == handler) return;
  // The old handler hears onBlur before the new one hears onFocus. A null or non-focusable
  // component just clears the focus.
  blur();
  auto* fh = dynamic_cast<FocusHandler*>(handler);
  if (!fh) return;
  focused_ = handler;
  fh->onFocus();
}

void UiSystem::blur() {
  engine::Component* f = focused_.get();
  // Cleared before the call, so onBlur may itself call blur() or focus() without repeating or
  // having the new focus wiped.
  focused_.reset();
  if (f)
    if (auto* fh = dynamic_cast<FocusHandler*>(f)) fh->onBlur();
}

void UiSystem::sceneUnloaded() {
  hovered_.clear();
  pressObject_.reset();
  dragObject_.reset();
  dragging_ = false;
  pressedOnUi_ = false;
  focused_.reset();
  items_.clear();
}

// ---- drawing ---------------------------------------------------------------------------------

void UiSystem::attachRenderer(render::Renderer& renderer) {
  detachRenderer();
  renderer_ = &renderer;
  render::Window* window = &renderer.window();
  // The callback holds this and the window by pointer, so detachRenderer() must run before either
  // is gone.
  overlay_ = renderer.addOverlay([this, window](render::Painter& painter) {
    DrawContext ctx{painter, &window->textures(), &window->text()};
    draw(ctx);
  });
}

void UiSystem::detachRenderer() {
  if (renderer_) renderer_->removeOverlay(overlay_);
  renderer_ = nullptr;
  overlay_ = 0;
}

void UiSystem::draw(DrawContext& ctx) {
  layout();
  std::optional<render::Rect> clip = ctx.painter.clip();
  std::optional<render::Rect> current;
  // current starts as unclipped, so without this flag an unclipped first item would be drawn under
  // the clip the painter already had.
  bool first = true;
  for (auto& it : items_) {
    Graphic* g = it.graphic.get();
    if (!g || !g->isActiveAndEnabled()) continue;
    if (first || current != it.clip) {
      ctx.painter.setClip(it.clip);
      current = it.clip;
      first = false;
    }
    if (it.clip && it.clip->empty()) continue;
    g->draw(ctx, it.draw);
  }
  ctx.painter.setClip(clip);
  if (afterDraw_) afterDraw_(ctx);
}

}  // namespace ui
