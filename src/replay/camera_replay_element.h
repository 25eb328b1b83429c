#pragma once
// Records the zoom of the camera on its object: "orthographic size" (our cameras are all
// orthographic, so there is no field of view to record).
#include "engine/handle.h"
#include "replay/base_replay_element.h"

namespace render {
class Camera;
}

class CameraReplayElement : public BaseReplayElement {
 public:
  void PrepareToRecord() override;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<render::Camera> _camera;
};
