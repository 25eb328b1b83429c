#pragma once
// CameraScrollZoneUI: the editing area as an interface element. It sits on a graphic that takes
// the pointer but leaves it to the world too (ui::Graphic::passesToWorld) and counts the
// pointer's enters and exits; widgets drawn over it (panels, handles) are not below it, so the
// pointer over them counts as outside the zone.
#include "engine/component.h"
#include "ui/pointer_events.h"

class CameraScrollZoneUI : public engine::Component, public ui::PointerEnterHandler, public ui::PointerExitHandler {
 public:
  void onPointerEnter(const ui::PointerEvent&) override { ++_enters; }
  void onPointerExit(const ui::PointerEvent&) override { --_enters; }
  void onDisable() override { _enters = 0; }
  bool InZone() const { return _enters > 0; }

 private:
  int _enters = 0;
};
