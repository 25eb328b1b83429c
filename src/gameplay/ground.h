#pragma once
// Marks an object as ground: the doll's air time, its behaviour choice and the wheels' skid dust
// look for it, and the level colours tint its sprite (GroundMark). A hard impact on it raises dust
// at up to three contact points and, while a run is recorded, the replay event "ShowDust", which
// a replay plays back through ShowDust.
//
// Template fields: "particleName" (the dust burst's name, "dust"), "minForceToParticle" (26: the
// impact, |relative velocity| + the other body's speed truncated, that makes dust).
#include <string>

#include "core/ground_marks.h"
#include "engine/component.h"

class Ground : public engine::Component, public GroundMark {
 public:
  static constexpr const char* kShowDustEvent = "ShowDust";
  static constexpr int kMaxDustPoints = 3;
  static constexpr float kBombDustFactor = 0.1f;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  // Replay target: the text of a recorded "ShowDust".
  void ShowDust(const std::string& parameters);

  std::string _particleName = "dust";
  float _minForceToParticle = 26;

 private:
  std::string _path;
};
