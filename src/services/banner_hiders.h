#pragma once
// Two small components that keep the advert banner off particular screens. HiddenBanner hides
// its object `bg` and the banner each time it is enabled; ShowBanner (one live instance) hides
// the banner and its black strip `panelBlack` when it goes, and CheckMask shows or hides the strip.
#include "engine/component.h"
#include "engine/handle.h"

class HiddenBanner : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bg;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;
};

class ShowBanner : public engine::Component {
 public:
  static inline engine::Handle<ShowBanner> instance;
  engine::Handle<engine::GameObject> panelBlack;

  void CheckMask(bool show);

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;
};
