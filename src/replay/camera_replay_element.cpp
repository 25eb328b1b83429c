/*
 * Records a camera's orthographic size as one curve, using the camera handle that OnCreate cached
 * during the base preparation.
 */
#include "replay/camera_replay_element.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "render/camera.h"
#include "replay/replay_manager.h"

void CameraReplayElement::OnCreate() { _camera = gameObject().getComponent<render::Camera>(); }

void CameraReplayElement::PrepareToRecord() {
  BaseReplayElement::PrepareToRecord();
  if (!_camera) {
    engine::log::warnOnce("CameraReplayElement.noCamera", "A camera replay element without a camera records nothing");
    return;
  }
  AddCurve(ReplaySystem::ReplayManager::GetObjectPath(transform()), "Camera", "orthographic size", [h = _camera] {
    // A camera destroyed after preparation yields 0 instead of a dangling access.
    render::Camera* c = h.get();
    return c ? c->orthographicSize() : 0.0f;
  });
}
