#pragma once
// Stand-in for the attribution service: the start configuration and every ad-impression record
// are kept (tests read them) and written as lines to the analytics log.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct AttributionConfig {
  bool debugMode = false;
  bool logging = false;
  bool gdprArea = false;
  bool adPersonalization = false;
  bool adUserData = true;
  bool reportOn2G = false;
  bool childDirected = false;
  bool kidsApp = false;
  bool delayedDeepLink = false;
  int trackingAuthorizationWait = 0;
  std::string socialAppId;  // empty: none
  std::function<void(int code, const std::map<std::string, std::string>& data)> onAttribution;
  bool hasStartCompleted = false;  // the game gives no start-completed callback
  bool remoteConfigEnabled = true;
  std::string remoteConfigMergeType = "default";
  std::vector<std::string> customIdentifierProperties;
};

struct AdImpressionRecord {
  std::string adPlatform;
  std::string mediationPlatform;
  std::string adAppId;
  std::string adId;
  int adType = 0;
  double eCPM = 0;
  std::string currency;
  bool rendered = false;
  std::map<std::string, std::string> customProperties;
};

class Attribution {
 public:
  void preStart(const std::string& appKey);
  // Starts the service; the attribution callback is answered on a later frame.
  void start(const std::string& appKey, AttributionConfig config);
  void trackAdImpression(const AdImpressionRecord& record);

  bool preStarted() const { return preStarted_; }
  const std::optional<AttributionConfig>& config() const { return config_; }
  const std::vector<AdImpressionRecord>& impressions() const { return impressions_; }
  void reset();

 private:
  bool preStarted_ = false;
  std::optional<AttributionConfig> config_;
  std::vector<AdImpressionRecord> impressions_;
};

Attribution& attribution();

}  // namespace sdk
