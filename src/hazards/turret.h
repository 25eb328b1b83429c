#pragma once
// The behaviour of the three arrow turrets (BowTurrel, BulletTurret, MissleTurret): a magazine of
// `_shoots` arrows made on the first frame at the muzzle, under the turret's parent, named
// "arrow1".."arrowN"; while a game scene exists the unfired arrows ride the muzzle, the turret
// aims at the doll and notes whether the doll is within `_radius`. From the start of the run it
// fires every `_shootFrequency` seconds; the first shot also waits for the doll to come in range.
//
// Template fields: "arrowTemplate" (template name), "shoots", "shootFrequency", "radius",
// "autoAim", and paths: "arrowTransform" (muzzle), "transRotate" (the aiming part), "fxShot"
// (ParticleEmitter). BulletTurret adds "cartoucheTemplate" and "cartoucheTrans".
#include <string>
#include <vector>
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace render {
class ParticleEmitter;
}
class Arrow;
class Cartouche;

class Turret : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // The run started: the firing routine begins.
  void OnStartDismount();

  int Index() const { return _index; }
  bool InRadius() const { return _inRadius; }
  const std::vector<engine::Handle<Arrow>>& Arrows() const { return _arrows; }

  bool checkShot = false;
  std::string _arrowTemplate;
  int _shoots = 5;
  float _shootFrequency = 2;
  float _radius = 10;
  bool _autoAim = true;

 protected:
  // BowTurrel turns itself with an offset of 90 degrees; the others turn transRotate.
  virtual engine::Transform* AimingPart();
  virtual float AimOffset() const { return 0; }
  // BulletTurret's cartridge cases.
  virtual void MakeExtras(engine::GameObject* parent, bool game) { (void)parent; (void)game; }
  virtual void AfterShot(int index) { (void)index; }

  engine::Handle<engine::GameObject> _arrowTransform;
  engine::Handle<engine::GameObject> transRotate;
  engine::Handle<render::ParticleEmitter> fxShot;
  // Makes a waiting object from a template at `at`, under `parent`; still outside a game scene.
  engine::GameObject* MakeAt(const std::string& templateName, engine::GameObject* at, engine::GameObject* parent,
                             const std::string& name, bool game);

 private:
  engine::Routine Firing();
  engine::GameObject* Muzzle();
  std::vector<engine::Handle<Arrow>> _arrows;
  int _index = 0;
  bool _inRadius = false;
  engine::Signal<>::Id _startToken = 0;
};
