#pragma once
// Clips the drawing and the pointer of everything below its object to the object's rectangle
// (its screen bounding box): the viewport of a scroll view.
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "ui/clone.h"

namespace ui {

class RectMask : public engine::Component, public Savable {
 public:
  const char* typeName() const override { return "RectMask"; }
  void save(nlohmann::json&, const SaveContext&) const override {}
};

}  // namespace ui
