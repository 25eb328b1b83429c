#pragma once
// The replay elements of moving objects: ReplayElement records the whole local transform (10
// curves) and the sprite's colour (4 more); ReplayElement2D what an object moving in the plane
// needs: local position x and y, rotation z and w, scale x and y (6 curves) and the sprite's
// colour (10 with a sprite). Template fields of both: "recordPosition", "recordRotation",
// "recordScale", "recordSpriteColor" (all true by default).
#include <string>

#include "engine/handle.h"
#include "replay/base_replay_element.h"

namespace render {
class SpriteRenderer;
}

// The four switches and the cached sprite that both transform elements share.
struct TransformRecording {
  bool _recordPosition = true;
  bool _recordRotation = true;
  bool _recordScale = true;
  bool _recordSpriteColor = true;
  engine::Handle<render::SpriteRenderer> _spriteRenderer;

  void Load(const nlohmann::json& fields);
  // The axes of each group to record ("xyz", "xyzw" or fewer).
  struct Axes {
    const char* position;
    const char* rotation;
    const char* scale;
  };
  void AddCurves(BaseReplayElement& element, const std::string& path, const Axes& axes);
};

class ReplayElement : public BaseReplayElement, public TransformRecording {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void PrepareToRecord() override;

 protected:
  void OnCreate() override;
};

class ReplayElement2D : public BaseReplayElement, public TransformRecording {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void PrepareToRecord() override;

 protected:
  void OnCreate() override;
};
