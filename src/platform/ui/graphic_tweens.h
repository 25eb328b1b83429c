#pragma once
// A tween of a graphic's colour (an image's or a text's). It is guarded by the graphic and named
// "color", so a new colour tween on the same graphic replaces the running one, tween::kill(&g)
// stops it, and a graphic destroyed meanwhile is simply no longer written.
#include "engine/math.h"
#include "tween/tween.h"
#include "ui/graphic.h"

namespace ui {

// From the colour at the start toward `end` over `duration`, eased linearly; the caller may set
// another ease, a delay or the update kind on the tween returned.
tween::Tween colorTo(Graphic& graphic, engine::Color end, float duration);

}  // namespace ui
