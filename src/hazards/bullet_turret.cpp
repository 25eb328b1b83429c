/*
 * Keeps the cases in shot order: MakeExtras fills the list and AfterShot drops the case whose
 * position matches the shot, so shot 0 releases "cartouche1".
 */
#include "hazards/bullet_turret.h"

#include <string>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/template_refs.h"
#include "hazards/cartouche.h"

void BulletTurret::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Turret::load(fields, ctx);
  engine::read(fields, "cartoucheTemplate", _cartoucheTemplate);
  engine::refs::ResolveObject(fields, "cartoucheTrans", ctx, _cartoucheTrans);
}

void BulletTurret::MakeExtras(engine::GameObject* parent, bool game) {
  if (_cartoucheTemplate.empty()) return;
  engine::GameObject* at = _cartoucheTrans ? _cartoucheTrans.get() : &gameObject();
  for (int n = 1; n <= _shoots; ++n) {
    engine::GameObject* made = MakeAt(_cartoucheTemplate, at, parent, "cartouche" + std::to_string(n), game);
    // A failed case ends the making and leaves the list short; AfterShot's bounds check then
    // ignores the shots that have no case.
    if (!made) return;
    _cartouche.emplace_back(made->getComponent<Cartouche>());
  }
}

void BulletTurret::AfterShot(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _cartouche.size()) return;
  if (Cartouche* c = _cartouche[static_cast<size_t>(index)].get()) c->Fall();
}
