#pragma once
// An alpha group: fades, disables or lets the pointer through a whole interface subtree.
// Effective values multiply (alpha) or combine (interactable, blocksRaycasts: all must allow)
// up the hierarchy, stopping at a group with ignoreParentGroups.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "ui/clone.h"

namespace ui {

class CanvasGroup : public engine::Component, public Savable {
 public:
  float alpha = 1;
  bool interactable = true;    // buttons and fields below react
  bool blocksRaycasts = true;  // graphics below can take the pointer
  bool ignoreParentGroups = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  const char* typeName() const override { return "CanvasGroup"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
};

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The combined effect of every enabled group on the object and its parents.
GroupState groupStateOf(const engine::GameObject& object);

}  // namespace ui
