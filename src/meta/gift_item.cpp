/*
 * Loads one gift cell's data and switches its parts on and off; the cell decides nothing itself
 * and shows what its caller passes in.
 */
#include "meta/gift_item.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/template_refs.h"
#include "ui/image.h"

namespace {

// Switches the image's whole game object, so children go with it.
void setActive(const engine::Handle<ui::Image>& h, bool on) {
  if (ui::Image* i = h.get()) i->gameObject().setActive(on);
}

}  // namespace

void GiftItem::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "id", id);
  engine::read(f, "giftName", giftName);
  engine::refs::ResolveComponent(f, "icon", ctx, icon);
  engine::refs::ResolveComponent(f, "lockImage", ctx, lockImage);
  engine::refs::ResolveComponent(f, "flickerImage", ctx, flickerImage);
  engine::refs::ResolveObject(f, "coinGift", ctx, coinGift);
}

void GiftItem::ShowLock(bool on) { setActive(lockImage, on); }

void GiftItem::ShowFlicker(bool on) { setActive(flickerImage, on); }

// Icon and coin marker always get opposite states, so passing false later brings the icon back.
void GiftItem::ShowAsCoins(bool owned) {
  setActive(icon, !owned);
  if (engine::GameObject* g = coinGift.get()) g->setActive(owned);
}
