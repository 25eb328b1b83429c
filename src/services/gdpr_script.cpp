/*
 * Runs a chain of callbacks: the consent update leads to the form, and the form's completion leads
 * through AfterOneFrame to InitADS, which starts adverts first and attribution second. An error at
 * either stage is logged and joins the same path, so refused or failed consent calls do not hold
 * the services back. The hub's PORS flag is set at the beginning of the chain and read at its end.
 */
#include "services/gdpr_script.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "sdk/ads_settings.h"
#include "sdk/attribution.h"
#include "sdk/consent.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"

void GDPRScript::load(const nlohmann::json& fields, engine::LoadContext&) { engine::read(fields, "test", test); }

void GDPRScript::CallGDPR() {
  sdk::Consent& consent = sdk::consent();
  consent.setRaiseAdEventsOnMainThread(true);
  sdk::ConsentRequest request;
  request.tagForUnderAgeOfConsent = false;
  if (test) {
    // The debug geography makes the consent SDK act as if the device were in the EEA, so the form
    // can be tried from elsewhere. Normal runs leave these fields untouched.
    request.debugSettings = true;
    request.debugGeography = "EEA";
    if (auto cfg = engine().resources().json("Config/services"))
      request.testDeviceHashedIds = engine::get<std::vector<std::string>>(*cfg, "consentTestDevices", {});
  }
  // The reply may come after this component is gone; the handle then reads as empty and the chain
  // ends there.
  engine::Handle<GDPRScript> self(this);
  consent.requestInfoUpdate(request, [self](std::optional<std::string> error) {
    if (GDPRScript* g = self.get()) g->OnConsentInfoUpdated(std::move(error));
  });
  // Read at once: the status known before this update (unknown on a first launch).
  if (BrevakBridge* hub = BrevakBridge::instance.get())
    hub->PORS = consent.privacyOptionsRequirementStatus() == sdk::PrivacyOptionsStatus::Required;
}

void GDPRScript::OnConsentInfoUpdated(std::optional<std::string> error) {
  if (error) {
    engine::log::warn("Consent: {}; the services start without a form", *error);
    startRoutine(AfterOneFrame());
    return;
  }
  engine::Handle<GDPRScript> self(this);
  sdk::consent().loadAndShowFormIfRequired([self](std::optional<std::string> formError) {
    // A form error is only logged; the next line starts the services either way.
    if (formError) engine::log::warn("Consent: {}", *formError);
    if (GDPRScript* g = self.get()) g->startRoutine(g->AfterOneFrame());
  });
}

void GDPRScript::ShowPrivacyOptionsForm() {
  sdk::consent().showPrivacyOptionsForm([](std::optional<std::string> error) {
    if (error) engine::log::warn("Consent: {}", *error);
  });
}

engine::Routine GDPRScript::AfterOneFrame() {
  co_await engine::wait::Seconds{engine().time().deltaTime()};
  InitADS();
}

void GDPRScript::InitADS() {
  ShowGDPRPopupDone = true;
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->InitAds();
  InitAttributionSdk();
}

void GDPRScript::InitAttributionSdk() {
  std::string appKey = sdk::loadAdsSettings().attributionAppKey;
  sdk::AttributionConfig config;
  config.debugMode = false;
  config.logging = false;
  // Takes the value CallGDPR stored in the hub, so that call has to come first. With no hub the
  // area counts as outside GDPR.
  config.gdprArea = BrevakBridge::instance && BrevakBridge::instance->PORS;
  config.adPersonalization = false;
  config.adUserData = true;
  config.reportOn2G = false;
  config.childDirected = false;
  config.kidsApp = false;
  config.delayedDeepLink = false;
  config.trackingAuthorizationWait = 0;
  config.onAttribution = [](int code, const std::map<std::string, std::string>&) {
    if (code == 0) engine::log::info("Attribution: success");
    else engine::log::info("Attribution: failed with code {}", code);
  };
  config.hasStartCompleted = false;
  config.remoteConfigEnabled = true;
  config.remoteConfigMergeType = "default";
  sdk::Attribution& service = sdk::attribution();
  // preStart comes before start with the same key. The configuration is moved into start, so every
  // field must be set above this point.
  service.preStart(appKey);
  service.start(appKey, std::move(config));
}
