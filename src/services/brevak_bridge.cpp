/*
 * Sets up the hub in awake(), where it claims the shared handle, builds the store link and looks
 * up its sibling components, and then begins the consent step from start(). Calls from the game
 * pass through those component handles, and each use checks its handle first, so a hub without one
 * of the components still works. The advert values are not cached in the hub: each getter and
 * setter goes straight to the preference store.
 */
#include "services/brevak_bridge.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "prefs/process_store.h"
#include "sdk/analytics.h"
#include "sdk/links.h"
#include "services/analytics_manager.h"
#include "services/gdpr_script.h"
#include "services/promotion_manager.h"

namespace {
constexpr const char* kStorePrefix = "market://details?id=";
}

void BrevakBridge::awake() {
  if (instance && instance.get() != this) {
    // The whole game object goes, along with the sibling components on it, so a second hub leaves
    // the first one's handle and settings alone.
    engine().destroy(&gameObject());
    return;
  }
  instance = engine::Handle<BrevakBridge>(this);
  engine().dontDestroyOnLoad(gameObject());
  std::string package = "app.stickfall.game";
  // The built-in id stays when the configuration or its "packageId" entry is absent.
  if (auto cfg = engine().resources().json("Config/services")) package = engine::get<std::string>(*cfg, "packageId", package);
  url = kStorePrefix + package;
  analytics = gameObject().getComponent<AnalyticsManager>();
  promo = gameObject().getComponent<PromotionManager>();
  gdpr = gameObject().getComponent<GDPRScript>();
}

void BrevakBridge::start() {
  // A duplicate turned away in awake() must not ask for consent a second time.
  if (instance.get() != this) return;
  engine().time().targetFrameRate = 60;
  if (gdpr) gdpr->CallGDPR();
}

void BrevakBridge::onDestroy() {
  if (instance.get() == this) instance.reset();
}

void BrevakBridge::LogEvent(const std::string& eventName) {
  // Without the component the event goes directly to the SDK, so it is still logged.
  if (analytics) analytics->LogGameEvent(eventName);
  else sdk::analytics().logEvent(eventName);
}

void BrevakBridge::RateGame() { sdk::openLink(url); }

void BrevakBridge::SetCrosspromotionPosition(int positionID) {
  // The number is the enum's value: 2 becomes TopRight. A number outside 0 to 3 makes Corner
  // return {0, 0}.
  if (promo) promo->SetPosition(static_cast<CrossPromotionPosition>(positionID));
}
void BrevakBridge::ShowPromotion() {
  if (promo) promo->ShowPromotion();
}
void BrevakBridge::HidePromotion() {
  if (promo) promo->HidePromotion();
}

engine::Routine BrevakBridge::CheckShowAds() {
  // The delay is read once, as the routine begins; a later SetTimeDelayAds does not change a wait
  // already under way.
  co_await engine::wait::Seconds{static_cast<float>(TimeDelayAds())};
  SetShowAdsAfterDelay(1);
  stopRoutine(checkshowads);
}

// The second argument of each getter is what callers see until a first write: 15 here, 45 for
// TimeShowAds, and 0 or empty text for the rest. The key texts tie getter to setter, and changing
// one abandons values already stored.
float BrevakBridge::TimeShowAOA() const { return prefs::store().getFloat("TimeShowAOA", 15); }
void BrevakBridge::SetTimeShowAOA(float v) { prefs::store().setFloat("TimeShowAOA", v); }
int BrevakBridge::CountInter() const { return prefs::store().getInt("CountInter", 0); }
void BrevakBridge::SetCountInter(int v) { prefs::store().setInt("CountInter", v); }
int BrevakBridge::ShowAdsAfterDelay() const { return prefs::store().getInt("ShowAdsAfterDelay", 0); }
void BrevakBridge::SetShowAdsAfterDelay(int v) { prefs::store().setInt("ShowAdsAfterDelay", v); }
std::string BrevakBridge::StartDayTicket() const { return prefs::store().getString("StartDayTicket", ""); }
void BrevakBridge::SetStartDayTicket(const std::string& v) { prefs::store().setString("StartDayTicket", v); }
std::string BrevakBridge::EndDayTicket() const { return prefs::store().getString("EndDayTicket", ""); }
void BrevakBridge::SetEndDayTicket(const std::string& v) { prefs::store().setString("EndDayTicket", v); }
int BrevakBridge::TimeDelayAds() const { return prefs::store().getInt("TimeDelayAds", 0); }
void BrevakBridge::SetTimeDelayAds(int v) { prefs::store().setInt("TimeDelayAds", v); }
int BrevakBridge::GameInterMenu() const { return prefs::store().getInt("GameInterMenu", 0); }
void BrevakBridge::SetGameInterMenu(int v) { prefs::store().setInt("GameInterMenu", v); }
int BrevakBridge::NumberShowReward() const { return prefs::store().getInt("NumberShowReward", 0); }
void BrevakBridge::SetNumberShowReward(int v) { prefs::store().setInt("NumberShowReward", v); }
int BrevakBridge::NumberShowSpell() const { return prefs::store().getInt("NumberShowSpell", 0); }
void BrevakBridge::SetNumberShowSpell(int v) { prefs::store().setInt("NumberShowSpell", v); }
float BrevakBridge::TimeShowAds() const { return prefs::store().getFloat("TimeShowAds", 45); }
void BrevakBridge::SetTimeShowAds(float v) { prefs::store().setFloat("TimeShowAds", v); }
