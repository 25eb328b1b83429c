#pragma once
// Clips the drawing and the pointer of everything below its object to the object's rectangle
// (its screen bounding box): the viewport of a scroll view.
#include "engine/component.h"

namespace ui {

class RectMask : public engine::Component {};

}  // namespace ui
