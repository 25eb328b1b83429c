/*
 * Simulates a consent flow whose outcome is set by the behaviour flags. An information update
 * decides whether a form is required and stores the privacy-options status on disk; the form call
 * then relies on the flag in memory, while the status query reads the file each time. So the
 * update has to complete before the form is asked for. Completions go through the main queue, and
 * an empty error means success.
 */
#include "sdk/consent.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"

namespace sdk {

namespace {

constexpr const char* kStatusFile = "consent.json";
constexpr const char* kSettingsFile = "consent_settings.json";
constexpr double kFormSeconds = 0.5;  // real seconds the stand-in's form stays up

std::filesystem::path statusFile() { return io::dataFolder() / kStatusFile; }

void applySettings(const nlohmann::json& j, ConsentBehaviour& b) {
  if (!j.is_object()) return;
  // Any string other than "eea" turns the region off, so a later file can undo an earlier one.
  if (auto it = j.find("consentRegion"); it != j.end() && it->is_string()) b.consentRegion = it->get<std::string>() == "eea";
  if (auto it = j.find("updateError"); it != j.end() && it->is_boolean()) b.updateError = it->get<bool>();
  if (auto it = j.find("formError"); it != j.end() && it->is_boolean()) b.formError = it->get<bool>();
}

}  // namespace

Consent& consent() {
  static Consent c;
  return c;
}

void Consent::loadBehaviour() {
  ConsentBehaviour b;
  if (engine::Engine::exists())
    if (auto cfg = engine::Engine::current().resources().json("Config/services")) applySettings(*cfg, b);
  if (auto text = io::readFile(io::dataFolder() / kSettingsFile, 64 * 1024)) {
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object()) applySettings(j, b);
    else engine::log::warn("Consent settings are not a JSON object; the defaults stay");
  }
  behaviour_ = b;
}

void Consent::requestInfoUpdate(const ConsentRequest& request, Done done) {
  lastRequest_ = request;
  // The behaviour is copied at the time of the call; changing it before the queued task runs
  // affects only later requests.
  ConsentBehaviour b = behaviour_;
  engine::mainQueue().post([this, b, done = std::move(done)] {
    if (b.updateError) {
      // A failed update leaves both the form flag and the stored status as the previous update
      // left them.
      if (done) done("Consent information update failed (stand-in set to fail)");
      return;
    }
    formRequired_ = b.consentRegion;
    nlohmann::json status = {{"privacyOptions", b.consentRegion ? "required" : "not_required"},
                             {"formRequired", b.consentRegion}};
    // A failed write is only logged: the form flag is already set for this run and the caller
    // still gets success.
    if (!io::writeFileAtomic(statusFile(), status.dump(2) + "\n"))
      engine::log::warn("Consent status could not be stored; the next launch asks again");
    if (done) done(std::nullopt);
  });
}

// Answers from the file, so it works before any update in this run. A missing file, malformed JSON
// or an unfamiliar value all give Unknown.
PrivacyOptionsStatus Consent::privacyOptionsRequirementStatus() const {
  auto text = io::readFile(statusFile(), 64 * 1024);
  if (!text) return PrivacyOptionsStatus::Unknown;
  auto j = nlohmann::json::parse(*text, nullptr, false);
  auto it = j.is_object() ? j.find("privacyOptions") : j.end();
  if (it == j.end() || !it->is_string()) return PrivacyOptionsStatus::Unknown;
  if (*it == "required") return PrivacyOptionsStatus::Required;
  if (*it == "not_required") return PrivacyOptionsStatus::NotRequired;
  return PrivacyOptionsStatus::Unknown;
}

void Consent::loadAndShowFormIfRequired(Done done) {
  // The flag starts false in each process and is not restored from the file, so without a
  // completed update in this run no form is shown and the caller gets plain success.
  if (!formRequired_) {
    engine::mainQueue().post([done = std::move(done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  bool fails = behaviour_.formError;
  // Counted when the form is requested, not when it is dismissed; a form set to fail is not
  // counted.
  if (!fails) formsShown_++;
  engine::mainQueue().postAfter(fails ? 0 : kFormSeconds, [fails, done = std::move(done)] {
    if (done) done(fails ? std::optional<std::string>("Consent form could not load (stand-in set to fail)") : std::nullopt);
  });
}

void Consent::showPrivacyOptionsForm(Done done) {
  privacyFormsShown_++;
  engine::log::info("Consent: the privacy options form is shown");
  engine::mainQueue().postAfter(kFormSeconds, [done = std::move(done)] {
    if (done) done(std::nullopt);
  });
}

// Clears memory only: the status file stays, so the privacy-options status survives this call.
void Consent::resetForTests() {
  behaviour_ = {};
  mainThreadEvents_ = false;
  formRequired_ = false;
  lastRequest_.reset();
  formsShown_ = 0;
  privacyFormsShown_ = 0;
}

}  // namespace sdk
