#pragma once
// Callbacks for the pointer events of one object, added from code: pointer down, up, click,
// enter and exit, each list run in the order of addition. It takes the events only when its
// object (or a child passing them up) is hit, like any handler.
#include "engine/component.h"
#include <nlohmann/json.hpp>

#include "ui/clone.h"
#include "ui/pointer_events.h"
#include "ui/signal.h"

namespace ui {

enum class TriggerEvent { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit };

class EventTrigger : public engine::Component,
                     public Savable,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;
  int add(TriggerEvent event, Callback fn) { return signal(event).add(std::move(fn)); }
  void remove(TriggerEvent event, int id) { signal(event).remove(id); }
  size_t count(TriggerEvent event) { return signal(event).size(); }
  void onDestroy() override;
  const char* typeName() const override { return "EventTrigger"; }
  void save(nlohmann::json&, const SaveContext&) const override {}  // callbacks are code's

  void onPointerDown(const PointerEvent& e) override { down_.emit(e); }
  void onPointerUp(const PointerEvent& e) override { up_.emit(e); }
  void onPointerClick(const PointerEvent& e) override { click_.emit(e); }
  void onPointerEnter(const PointerEvent& e) override { enter_.emit(e); }
  void onPointerExit(const PointerEvent& e) override { exit_.emit(e); }

 private:
  Signal<const PointerEvent&>& signal(TriggerEvent e);
  Signal<const PointerEvent&> down_, up_, click_, enter_, exit_;
};

}  // namespace ui
