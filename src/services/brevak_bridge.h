#pragma once
// The services hub: the one persistent object through which the game reaches its online
// services. Forwards analytics events, keeps advert timing and remote values in plain stored
// preferences (written without a flush), runs the delayed advert permission and opens the store.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class AnalyticsManager;
class PromotionManager;
class GDPRScript;

class BrevakBridge : public engine::Component {
 public:
  // The live hub; the first one made wins, a destroyed one counts as absent.
  static inline engine::Handle<BrevakBridge> instance;

  std::string url;  // the store page: "market://details?id=" + the app's package id (a setting)
  engine::Handle<AnalyticsManager> analytics;
  engine::Handle<PromotionManager> promo;
  engine::Handle<GDPRScript> gdpr;
  bool PORS = false;  // privacy options required, set by the consent step
  engine::RoutineHandle checkshowads;

  PromotionManager* Crosspromotion() const { return promo.get(); }
  // Cross-promotion controls, for binding to buttons.
  void SetCrosspromotionPosition(int positionID);
  void ShowPromotion();
  void HidePromotion();

  void LogEvent(const std::string& eventName);
  void RateGame();
  // The delayed-permission routine; the caller starts it on a component of its choice.
  engine::Routine CheckShowAds();

  float TimeShowAOA() const;
  void SetTimeShowAOA(float v);
  int CountInter() const;
  void SetCountInter(int v);
  int ShowAdsAfterDelay() const;
  void SetShowAdsAfterDelay(int v);
  std::string StartDayTicket() const;
  void SetStartDayTicket(const std::string& v);
  std::string EndDayTicket() const;
  void SetEndDayTicket(const std::string& v);
  int TimeDelayAds() const;
  void SetTimeDelayAds(int v);
  int GameInterMenu() const;
  void SetGameInterMenu(int v);
  int NumberShowReward() const;
  void SetNumberShowReward(int v);
  int NumberShowSpell() const;
  void SetNumberShowSpell(int v);
  float TimeShowAds() const;
  void SetTimeShowAds(float v);

  void awake() override;
  void start() override;
  void onDestroy() override;
};
