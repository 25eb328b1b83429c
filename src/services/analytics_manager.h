#pragma once
// Analytics and remote configuration: checks the analytics platform, sends "app_open", fetches
// the remote values and copies them, in a fixed order, into stored preferences.
#include <string>

#include "engine/component.h"

class AnalyticsManager : public engine::Component {
 public:
  enum class DependencyStatus { Available, UnavailableOther };
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void LogGameEvent(const std::string& eventName);
  std::string GetConfigData(const std::string& key) const;
  int RateType() const;
  void SetRateType(int v);

  // Copies the active remote values into preferences; stops at the first value that does not parse.
  void CopyRemoteValues();

  void start() override;
  void update() override;

 private:
  bool checking_ = false;
};

// Strict integer parse of a remote value: optional sign, digits, blanks around.
bool ParseRemoteInt(const std::string& text, long long& out);
