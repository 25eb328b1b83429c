#pragma once
// CenterOfMassSetter: when created, moves its body's centre of mass to a marker object (made a
// child of this object, keeping its place). Without a marker the body keeps its own.
// Template field: "center" (path to the marker).
#include "engine/component.h"
#include "engine/handle.h"

class CenterOfMassSetter : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;

 private:
  engine::Handle<engine::GameObject> _center;
};
