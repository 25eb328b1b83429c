/*
 * Plays queued results in place of a real advert network. Loads and shows have separate queues per
 * format, each entry is used once in order, and present() turns a script into the reports the Ads
 * object receives before present() returns.
 */
#include "sdk/scripted_ads.h"

namespace sdk {

void ScriptedAds::queueLoads(AdFormat format, std::initializer_list<bool> results) {
  auto& q = loads_[static_cast<int>(format)];
  q.insert(q.end(), results.begin(), results.end());
}

void ScriptedAds::queueShows(AdFormat format, std::initializer_list<ShowScript> scripts) {
  auto& q = shows_[static_cast<int>(format)];
  q.insert(q.end(), scripts.begin(), scripts.end());
}

LoadPlan ScriptedAds::load(AdFormat format, const std::string&) {
  auto& q = loads_[static_cast<int>(format)];
  LoadPlan plan;
  // With nothing queued the plan keeps its default values.
  if (!q.empty()) {
    plan.ok = q.front();
    q.pop_front();
  }
  return plan;
}

void ScriptedAds::present(Ads& sdk, AdFormat format, const std::string& unit) {
  // Counts attempts, so a failed display is included.
  presented_[static_cast<int>(format)]++;
  auto& q = shows_[static_cast<int>(format)];
  ShowScript script = ShowScript::Granted;
  if (!q.empty()) {
    script = q.front();
    q.pop_front();
  }
  // Other formats play the same scripts but send no reward report.
  bool rewarded = format == AdFormat::Rewarded;
  switch (script) {
    case ShowScript::Granted:
      sdk.reportDisplayed(format, unit);
      if (rewarded) sdk.reportReward(format, unit);
      sdk.reportHidden(format, unit);
      break;
    case ShowScript::ClosedEarly:
      sdk.reportDisplayed(format, unit);
      sdk.reportHidden(format, unit);
      break;
    case ShowScript::RewardAfterClose:
      sdk.reportDisplayed(format, unit);
      sdk.reportHidden(format, unit);
      if (rewarded) sdk.reportReward(format, unit);
      break;
    case ShowScript::DisplayFailed:
      sdk.reportDisplayFailed(format, unit, -23);
      break;
  }
}

ScriptedAds& installScriptedAds() {
  auto driver = std::make_unique<ScriptedAds>();
  // Taken before the move, which leaves driver null. The reference is valid only while the
  // installed Ads keeps the driver alive.
  ScriptedAds& ref = *driver;
  setAds(std::make_shared<Ads>(std::move(driver)));
  return ref;
}

}  // namespace sdk
