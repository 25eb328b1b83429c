/*
 * Keeps the start configuration and the impressions in memory and mirrors them as lines in the
 * analytics log.
 */
#include "sdk/attribution.h"

#include <fmt/format.h>

#include "engine/main_queue.h"
#include "sdk/analytics.h"

namespace sdk {

Attribution& attribution() {
  static Attribution service;
  return service;
}

void Attribution::preStart(const std::string&) { preStarted_ = true; }  // the key is not logged

void Attribution::start(const std::string&, AttributionConfig config) {
  config_ = config;
  analytics().logLine(fmt::format("attribution start gdpr_area={}", config.gdprArea ? 1 : 0));
  // The queued task holds its own copy of the callback, so a reset() before it runs does not
  // cancel the answer.
  if (auto cb = config.onAttribution)
    engine::mainQueue().post([cb] { cb(0, {{"network", "organic"}}); });
}

void Attribution::trackAdImpression(const AdImpressionRecord& r) {
  impressions_.push_back(r);
  analytics().logLine(fmt::format("attribution ad_impression ad_id={} ad_type={} ecpm={} currency={}", r.adId, r.adType,
                                  r.eCPM, r.currency));
}

void Attribution::reset() {
  preStarted_ = false;
  config_.reset();
  impressions_.clear();
}

}  // namespace sdk
