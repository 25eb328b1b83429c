#pragma once
// A value between minValue and maxValue shown by a fill rectangle and an optional handle, set by
// pressing or dragging along the slider while interactable (progress bars set it from code and
// are not interactable). The value is clamped to the range (and rounded with wholeNumbers).
// Template fields: the selectable's, "min", "max", "value", "wholeNumbers", "vertical", "fill"
// (path to the fill rectangle), "handle" (path to the handle rectangle).
#include "ui/rect_transform.h"
#include "ui/selectable.h"
#include "ui/signal.h"

namespace ui {

class Slider : public Selectable, public DragHandler {
 public:
  Signal<float> onValueChanged;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  const char* typeName() const override { return "Slider"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  void onDestroy() override { onValueChanged.clear(); }

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on) { whole_ = on; setValue(value_, false); }
  // 0..1 along the range (0 for an empty range).
  float normalizedValue() const;
  void setNormalizedValue(float t);
  void setFill(RectTransform* fill) { fill_ = fill; show(); }
  void setHandle(RectTransform* handle) { handle_ = handle; show(); }

  void onPointerDown(const PointerEvent& e) override;
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;

 private:
  void show();
  void setFromPointer(engine::Vec2 px);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  bool vertical_ = false;
  engine::Handle<RectTransform> fill_, handle_;
};

}  // namespace ui
