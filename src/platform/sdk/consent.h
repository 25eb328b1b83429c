#pragma once
// Stand-in for the consent-management SDK. The consent status is kept in "consent.json" in the
// data folder and written when an information update completes; the privacy-options status read
// before that is the one of the previous update (unknown on a first launch). How the update goes
// (the region, so whether a form and privacy options are required, or an error) comes from the
// behaviour: "Config/services" under resources, then "consent_settings.json" in the data folder.
// Completions arrive on the main thread on a later frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class PrivacyOptionsStatus { Unknown, Required, NotRequired };

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  bool debugSettings = false;  // with the debug geography and the test devices below
  std::string debugGeography;  // "EEA"
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentBehaviour {
  bool consentRegion = false;  // the user is where consent is asked: form and privacy options required
  bool updateError = false;
  bool formError = false;
};

class Consent {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;

  void setBehaviour(ConsentBehaviour b) { behaviour_ = b; }
  // The behaviour from the settings files (called at start-up).
  void loadBehaviour();
  const ConsentBehaviour& behaviour() const { return behaviour_; }

  void setRaiseAdEventsOnMainThread(bool on) { mainThreadEvents_ = on; }
  bool raisesAdEventsOnMainThread() const { return mainThreadEvents_; }

  void requestInfoUpdate(const ConsentRequest& request, Done done);
  PrivacyOptionsStatus privacyOptionsRequirementStatus() const;
  // Shows the form when the last update said one is required; `done` runs when it is dismissed.
  void loadAndShowFormIfRequired(Done done);
  // Shows the privacy-options form to an existing user (logged); `done` runs when it is dismissed.
  void showPrivacyOptionsForm(Done done);

  const std::optional<ConsentRequest>& lastRequest() const { return lastRequest_; }
  int formsShown() const { return formsShown_; }
  int privacyFormsShown() const { return privacyFormsShown_; }
  void resetForTests();

 private:
  ConsentBehaviour behaviour_;
  bool mainThreadEvents_ = false;
  bool formRequired_ = false;
  std::optional<ConsentRequest> lastRequest_;
  int formsShown_ = 0;
  int privacyFormsShown_ = 0;
};

Consent& consent();

}  // namespace sdk
