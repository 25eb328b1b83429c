#pragma once
// Base of the menu's full screens: fades its object in and out through the alpha group on it.
// Show starts from alpha 0 and Hide from alpha 1 even when an earlier fade was half done; the
// fades run in real time. IsShowBackground says whether the screen wants the dimmed backdrop
// and the back button behind it. Template field: "showBack" (default true).
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class CanvasGroup;
}

class BaseMenuScreen : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  virtual void Show(float time);
  virtual void Hide(float time);
  bool IsShowBackground() const { return _showBack; }
  void SetShowBackground(bool on) { _showBack = on; }
  // The alpha group on the screen's object (looked up on first use and cached).
  ui::CanvasGroup* CanvasGroup();

 protected:
  engine::Handle<ui::CanvasGroup> _canvasGroup;
  bool _showBack = true;
};
