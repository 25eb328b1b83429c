#pragma once
// BulletTurret: fires bullets, aims its barrel (transRotate) and drops one cartridge case per
// shot. The cases are made on the first frame at "cartoucheTrans" from "cartoucheTemplate", under
// the turret's parent, named "cartouche1".."cartoucheN". The turret behaviour is told in turret.h.
#include <string>
#include <vector>
#include "hazards/turret.h"

class BulletTurret : public Turret {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  const std::vector<engine::Handle<Cartouche>>& Cartouches() const { return _cartouche; }

  std::string _cartoucheTemplate;

 protected:
  void MakeExtras(engine::GameObject* parent, bool game) override;
  void AfterShot(int index) override;

 private:
  std::vector<engine::Handle<Cartouche>> _cartouche;
  engine::Handle<engine::GameObject> _cartoucheTrans;
};
