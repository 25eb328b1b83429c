#pragma once
// CameraScrollZoneCollider: the editing area as a world collider on the same object. The
// pointer is in the zone while its world point lies in the collider and no widget takes it.
#include "engine/component.h"

class CameraScrollZoneCollider : public engine::Component {
 public:
  void update() override;
  void onDisable() override { _enters = 0; }
  bool InZone() const { return _enters > 0; }

 private:
  int _enters = 0;
};
