/*
 * Maps the type names used in templates and layout files to the component classes that implement
 * them, by filling the registry it is given.
 */
#include "ui/ui_components.h"

#include "engine/templates.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/content_size_fitter.h"
#include "ui/event_trigger.h"
#include "ui/grid_layout_group.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/layout_element.h"
#include "ui/layout_group.h"
#include "ui/rect_mask.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/toggle.h"
#include "ui/tweener.h"

namespace ui {

void registerComponents(engine::ComponentRegistry& r) {
  // Data refers to components by these strings, so renaming one breaks files that use it. Text,
  // Toggle and the tweeners return the same string from typeName(); keep both equal.
  r.add<Canvas>("Canvas");
  r.add<RectTransform>("RectTransform");
  r.add<CanvasGroup>("CanvasGroup");
  r.add<Image>("Image");
  r.add<Text>("Text");
  r.add<Button>("Button");
  r.add<RectMask>("RectMask");
  r.add<Toggle>("Toggle");
  r.add<Slider>("Slider");
  r.add<InputField>("InputField");
  r.add<ScrollRect>("ScrollRect");
  r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.add<GridLayoutGroup>("GridLayoutGroup");
  r.add<ContentSizeFitter>("ContentSizeFitter");
  r.add<LayoutElement>("LayoutElement");
  r.add<EventTrigger>("EventTrigger");
  // Tweener itself is abstract and can't be created, so just its subclasses appear.
  r.add<ScaleTweener>("ScaleTweener");
  r.add<AlphaTweener>("AlphaTweener");
  r.add<PositionTweener>("PositionTweener");
}

}  // namespace ui
