#pragma once
// The consent step: updates the consent information, shows the form when one is required, then
// (one frame later, also after any error) starts the advert and attribution services.
#include <optional>
#include <string>

#include "engine/component.h"

class GDPRScript : public engine::Component {
 public:
  bool ShowGDPRPopupDone = false;
  bool test = false;

  void CallGDPR();
  void OnConsentInfoUpdated(std::optional<std::string> error);
  void InitADS();
  void InitAttributionSdk();
  // The privacy-options form for a user who consented before (the hub's privacy button); its
  // completion is not waited for.
  void ShowPrivacyOptionsForm();

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

 private:
  engine::Routine AfterOneFrame();
};
