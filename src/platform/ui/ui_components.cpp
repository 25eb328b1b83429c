#include "ui/ui_components.h"

#include "engine/templates.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/image.h"
#include "ui/rect_mask.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace ui {

void registerComponents(engine::ComponentRegistry& r) {
  r.add<Canvas>("Canvas");
  r.add<RectTransform>("RectTransform");
  r.add<CanvasGroup>("CanvasGroup");
  r.add<Image>("Image");
  r.add<Text>("Text");
  r.add<Button>("Button");
  r.add<RectMask>("RectMask");
}

}  // namespace ui
