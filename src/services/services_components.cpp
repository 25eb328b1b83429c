// Component types of the online services.
#include "engine/engine.h"
#include "services/ads_bridge.h"
#include "services/ads_manager.h"
#include "services/banner_hiders.h"
#include "services/check_internet.h"
#include "services/analytics_manager.h"
#include "services/brevak_bridge.h"
#include "services/gdpr_script.h"
#include "services/promotion_manager.h"

// Ties each component class to the text name it is registered under. The name is a separate
// literal, so renaming a class does not change it, and a new component type needs its own line
// here.
void RegisterServicesComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<BrevakBridge>("BrevakBridge");
  reg.add<AnalyticsManager>("AnalyticsManager");
  reg.add<GDPRScript>("GDPRScript");
  reg.add<PromotionManager>("PromotionManager");
  reg.add<AdsBridge>("AdsBridge");
  reg.add<AdsManager>("AdsManager");
  reg.add<HiddenBanner>("HiddenBanner");
  reg.add<ShowBanner>("ShowBanner");
  reg.add<CheckInternet>("CheckInternet");
}
