#pragma once
// The consent step: updates the consent information, shows the form when one is required, then
// starts the advert and attribution services. The stand-in keeps the consent status in
// "consent.json" in the data folder.
#include "engine/component.h"

class GDPRScript : public engine::Component {
 public:
  bool ShowGDPRPopupDone = false;
  bool test = false;

  void CallGDPR();
  void OnConsentInfoUpdated(bool error);
  void InitADS();
  void InitAttributionSdk();

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

 private:
  engine::Routine AfterOneFrame();
};
