/*
 * Resolves the objects both components hide once loading allows it, then switches them and the
 * banner off from the enable and destroy callbacks. Each step skips a missing object or advert
 * bridge.
 */
#include "services/banner_hiders.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "services/ads_bridge.h"

namespace {

void hideBanner() {
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->HidenBannerAds();
}

void readObject(const nlohmann::json& f, const char* key, engine::LoadContext& ctx,
                engine::Handle<engine::GameObject>& out) {
  std::string path = engine::get<std::string>(f, key, "");
  if (path.empty()) return;
  // The path is copied because it is a local, but `out` is held by reference, so the component
  // must outlive the deferred lookup.
  ctx.later([&ctx, &out, path] { out = ctx.resolve(path); });
}

}  // namespace

void HiddenBanner::load(const nlohmann::json& f, engine::LoadContext& ctx) { readObject(f, "bg", ctx, bg); }

void HiddenBanner::onEnable() {
  if (engine::GameObject* g = bg.get()) g->setActive(false);
  hideBanner();
}

void ShowBanner::load(const nlohmann::json& f, engine::LoadContext& ctx) { readObject(f, "panelBlack", ctx, panelBlack); }

void ShowBanner::start() { instance = engine::Handle<ShowBanner>(this); }

void ShowBanner::onDestroy() {
  hideBanner();
  if (engine::GameObject* g = panelBlack.get()) g->setActive(false);
  // A newer ShowBanner may have taken the handle in its start(); only the current holder clears
  // it.
  if (instance.get() == this) instance.reset();
}

void ShowBanner::CheckMask(bool show) {
  if (engine::GameObject* g = panelBlack.get()) g->setActive(show);
}
