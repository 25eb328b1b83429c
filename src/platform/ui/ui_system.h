#pragma once
// The interface system: lays out every canvas, sends the pointer to the topmost widget and
// draws the canvases over the world.
//
// Each frame, in the engine's input phase (add this system after the window so the frame's
// events are already in engine::Input): the layout pass, then hit testing and pointer events
// (see pointer_events.h), then the focused widget's keys. Whenever the pointer is over a graphic
// that takes it, or a press or drag that began on the interface is going on,
// engine::Input::pointerBlocked is set so the game does not also pick the world under it.
//
// Drawing: draw() lays out again (widgets may have moved during the frame) and draws canvases
// by sort order, each in hierarchy order (later siblings on top).
#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "render/rect.h"
#include "ui/graphic.h"
#include "ui/pointer_events.h"

namespace render {
class Renderer;
}

namespace ui {

class Canvas;

namespace ui_tuning {
// Pixels the pointer must move while held before a drag begins (about 2 mm on a phone).
constexpr float kDragThresholdPx = 10.0f;
}  // namespace ui_tuning

class UiSystem : public engine::System {
 public:
  explicit UiSystem(engine::Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The interface system of an engine (nullptr when none was made).
  static UiSystem* of(engine::Engine& engine);

  engine::Engine& engine() const { return engine_; }

  void input() override;
  void sceneUnloaded() override;

  // Places every rectangle and rebuilds the draw list. Cheap; call it before reading rectangles
  // of objects made this frame.
  void layout();
  void draw(DrawContext& ctx);
  // Draws the canvases as the renderer's interface overlay every frame. Detach (or destroy this
  // system) before the renderer goes.
  void attachRenderer(render::Renderer& renderer);
  void detachRenderer();

  // The topmost graphic taking the pointer at a screen point (last layout), or nullptr.
  Graphic* hitTest(engine::Vec2 screenPx) const;
  // Whether the pointer was over the interface (or held on it) in this frame's input phase.
  bool pointerOverUi() const { return pointerOverUi_; }

  // Keyboard focus.
  void focus(engine::Component* handler);
  void blur();
  engine::Component* focused() const { return focused_.get(); }

  // Runs after the canvases are drawn.
  void setAfterDraw(std::function<void(DrawContext&)> fn) { afterDraw_ = std::move(fn); }
  // While this returns true something drawn over the interface (the debug overlay) has the
  // pointer: widgets see it as gone.
  void setPointerCapture(std::function<bool()> captured) { captured_ = std::move(captured); }

 private:
  struct Item {
    engine::Handle<Graphic> graphic;
    DrawItem draw;
    std::optional<render::Rect> clip;  // screen pixels
    bool blocks = true;
  };
  void layoutCanvas(Canvas& canvas);
  void walk(engine::GameObject& g, const render::Rect& parentRect, const engine::Affine& parentMatrix, Canvas& canvas,
            const engine::Affine& screen, std::optional<render::Rect> clip, float alpha, bool blocks, int depth);
  void pointer();
  void updateHover(engine::GameObject* hit, const PointerEvent& e);

  engine::Engine& engine_;
  std::vector<Item> items_;
  bool pointerOverUi_ = false;

  // Pointer state across frames.
  engine::Vec2 lastPos_{};
  bool hasLastPos_ = false;
  std::vector<engine::Handle<engine::GameObject>> hovered_;
  engine::Handle<engine::GameObject> pressObject_;
  engine::Handle<engine::GameObject> dragObject_;
  engine::Vec2 pressPos_{};
  bool pressedOnUi_ = false;
  bool eligibleForClick_ = false;
  bool dragging_ = false;
  engine::Handle<engine::Component> focused_;
  std::function<void(DrawContext&)> afterDraw_;
  std::function<bool()> captured_;
  render::Renderer* renderer_ = nullptr;
  int overlay_ = 0;
};

// The first enabled component of type H on the object, or nullptr.
template <class H>
H* handlerOn(engine::GameObject& g) {
  for (auto& c : g.components())
    if (c->alive() && c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<H*>(c.get())) return h;
  return nullptr;
}
// The object, or its nearest parent, that has an enabled component of type H.
template <class H>
engine::GameObject* handlerObject(engine::GameObject* g) {
  for (; g; g = g->parent())
    if (handlerOn<H>(*g)) return g;
  return nullptr;
}

}  // namespace ui
