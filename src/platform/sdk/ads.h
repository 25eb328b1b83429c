#pragma once
// Stand-in for the advert-mediation SDK: the calls and callbacks a real one offers (start, load /
// is-ready / show per format, the banner, revenue reports), with what actually happens left to a
// driver (ads_driver.h): the scripted one for tests, the desktop one that shows a simulated
// advert. Like a real SDK it is asynchronous: every callback is delivered on the main thread on
// a later frame (engine::mainQueue), never inside the call that caused it.
//
// Every call is recorded with the game time it was made at, so tests can check the order and
// timing of loads and shows.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace sdk {

class AdsDriver;

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };
// The format text the SDK reports with an impression ("INTER", "REWARDED", ...).
const char* formatText(AdFormat format);

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string format;  // formatText
  double revenue = 0;  // US dollars
};

struct AdError {
  int code = 0;
  std::string message;
};

// The callbacks of one format; any may be left empty.
struct AdEvents {
  using InfoFn = std::function<void(const std::string& unit, const AdInfo&)>;
  InfoFn loaded;
  std::function<void(const std::string& unit, const AdError&)> loadFailed;
  InfoFn displayed;
  InfoFn clicked;
  InfoFn hidden;
  std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
  InfoFn rewardReceived;  // rewarded adverts only
  InfoFn revenuePaid;
};

enum class BannerPosition { BottomCenter, TopCenter };

struct BannerState {
  bool created = false;
  bool visible = false;
  BannerPosition position = BannerPosition::BottomCenter;
  float width = 0;
  engine::Color background{0, 0, 0, 0};
  std::map<std::string, std::string> extra;
};

struct AdCall {
  double gameTime;
  std::string what;  // e.g. "load INTER 1a2b..."
};

class Ads : public std::enable_shared_from_this<Ads> {
 public:
  explicit Ads(std::unique_ptr<AdsDriver> driver);
  ~Ads();
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  AdEvents& events(AdFormat format) { return events_[static_cast<int>(format)]; }

  void setSdkKey(const std::string& key);
  const std::string& sdkKey() const { return sdkKey_; }
  // `started` runs on a later frame when the driver lets the SDK start (maybe never).
  void initialize(std::function<void()> started);
  bool isInitialized() const { return initialized_; }

  void load(AdFormat format, const std::string& unit);
  bool isReady(AdFormat format, const std::string& unit) const;
  void show(AdFormat format, const std::string& unit);

  void createBanner(const std::string& unit, BannerPosition position);
  void setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
  void setBannerWidth(const std::string& unit, float width);
  void setBannerBackgroundColor(const std::string& unit, engine::Color color);
  void showBanner(const std::string& unit);
  void hideBanner(const std::string& unit);
  const BannerState* banner(const std::string& unit) const;

  AdsDriver& driver() { return *driver_; }
  const std::vector<AdCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // What a driver reports while it plays a full-screen advert; each is delivered on a later frame.
  void reportDisplayed(AdFormat format, const std::string& unit);
  void reportClicked(AdFormat format, const std::string& unit);
  void reportReward(AdFormat format, const std::string& unit);
  void reportHidden(AdFormat format, const std::string& unit);
  void reportDisplayFailed(AdFormat format, const std::string& unit, int code);

 private:
  enum class UnitState { NotLoaded, Loading, Ready, Showing };
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    UnitState state = UnitState::NotLoaded;
    int loadTicket = 0;  // a newer load supersedes an older one still in flight
  };
  void record(std::string what);
  AdInfo info(AdFormat format, const std::string& unit) const;
  // Runs `fn` on a later frame while this SDK object still exists.
  void later(std::function<void(Ads&)> fn, double realDelay = 0);
  void finishLoad(const std::string& unit, int ticket, bool ok, int errorCode);
  void payImpression(AdFormat format, const std::string& unit);
  void endShowing(const std::string& unit);  // a shown advert closed or failed: to be loaded again

  std::unique_ptr<AdsDriver> driver_;
  AdEvents events_[5];
  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<std::string, Unit> units_;
  std::map<std::string, BannerState> banners_;
  std::vector<AdCall> calls_;
};

// The process-wide SDK. Until one is installed it is a stand-in that never starts (no advert is
// ever ready); the program installs the desktop driver, tests a scripted one.
Ads& ads();
void setAds(std::shared_ptr<Ads> sdk);
// Back to the stand-in that never starts (before the engine the installed driver uses goes).
void resetAds();

}  // namespace sdk
