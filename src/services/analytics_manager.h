#pragma once
// Analytics and remote configuration: checks the analytics platform, sends "app_open", fetches
// the remote values and, once they are active, copies ten of them in a fixed order into stored
// preferences and the cross promotion. The copy stops at the first value that does not parse and
// keeps what it wrote before. Everything here runs on the main thread: the platform check and
// the fetch hand their results over through the main-thread queue.
#include <string>

#include "engine/component.h"
#include "sdk/analytics.h"

class AnalyticsManager : public engine::Component {
 public:
  sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;

  void LogGameEvent(const std::string& eventName);
  std::string GetConfigData(const std::string& key) const;
  int RateType() const;
  void SetRateType(int v);

  // Copies the active remote values into preferences; stops at the first unusable one.
  void CopyRemoteValues();

  void start() override;

 private:
  void OnDependencies(sdk::DependencyStatus status);
  void FetchRemoteConfig();
  void OnFetched();
};
