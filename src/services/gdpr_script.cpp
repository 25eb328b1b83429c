#include "services/gdpr_script.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"

namespace {
std::filesystem::path consentFile() { return io::dataFolder() / "consent.json"; }

// "required", "not_required" or "unknown": the status known from the previous update.
std::string storedStatus() {
  auto text = io::readFile(consentFile(), 64 * 1024);
  if (!text) return "unknown";
  auto j = nlohmann::json::parse(*text, nullptr, false);
  return engine::get<std::string>(j, "privacyOptions", "unknown");
}
}  // namespace

void GDPRScript::load(const nlohmann::json& fields, engine::LoadContext&) { engine::read(fields, "test", test); }

void GDPRScript::CallGDPR() {
  // The status read now is the one known before this update (unknown on a first launch).
  if (BrevakBridge::instance) BrevakBridge::instance->PORS = storedStatus() == "required";
  // The stand-in's update always succeeds; the region setting decides whether options apply.
  std::string region = "other";
  if (auto cfg = engine().resources().json("Config/services")) region = engine::get<std::string>(*cfg, "consentRegion", region);
  nlohmann::json out = {{"privacyOptions", region == "eea" ? "required" : "not_required"}};
  io::writeFileAtomic(consentFile(), out.dump());
  OnConsentInfoUpdated(false);
}

void GDPRScript::OnConsentInfoUpdated(bool error) {
  if (error) engine::log::warn("Consent update failed; the services start without a form");
  // No form is needed by the stand-in: the services start one frame later either way.
  startRoutine(AfterOneFrame());
}

engine::Routine GDPRScript::AfterOneFrame() {
  co_await engine::wait::Seconds{engine().time().deltaTime()};
  InitADS();
}

void GDPRScript::InitADS() {
  ShowGDPRPopupDone = true;
  if (AdsBridge::instance) AdsBridge::instance->InitAds();
  InitAttributionSdk();
}

void GDPRScript::InitAttributionSdk() { engine::log::info("Attribution started: success"); }
