/*
 * Keeps keys sorted by unique time and interpolates between them. Changes to keys only set dirty_;
 * the next evaluate between the end keys, or the next tangent call, recomputes all tangents at
 * once. Those const calls write the mutable cache, so they are not plain reads when threads share
 * a curve.
 */
#include "anim/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace anim {

bool Curve::addKey(float time, float value) {
  if (!std::isfinite(time) || !std::isfinite(value)) {
    engine::log::warnOnce("anim-key-nan", "A curve key that is not a number is skipped");
    return false;
  }
  // Keys mostly arrive in order: append without a search.
  if (keys_.empty() || time > keys_.back().time) {
    keys_.push_back({time, value});
  } else {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    // Unique times also keep every segment longer than zero, which the slopes and evaluate divide
    // by.
    if (it != keys_.end() && it->time == time) return false;
    keys_.insert(it, {time, value});
  }
  dirty_ = true;
  return true;
}

void Curve::setValue(size_t i, float value) {
  if (i >= keys_.size() || !std::isfinite(value)) return;
  keys_[i].value = value;
  dirty_ = true;
}

void Curve::updateTangents() const {
  if (!dirty_) return;
  dirty_ = false;
  size_t n = keys_.size();
  tangents_.assign(n, 0.0f);
  if (n < 2) return;
  auto slope = [&](size_t i) {  // of the segment from key i to key i + 1
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  tangents_[0] = slope(0);
  tangents_[n - 1] = slope(n - 2);
  for (size_t i = 1; i + 1 < n; ++i) {
    float d0 = slope(i - 1), d1 = slope(i);
    // Skipping leaves the 0 that assign wrote, and keeps zero slopes out of the divisions below.
    if (d0 * d1 <= 0) continue;  // an extremum or a flat side: flat
    float h0 = keys_[i].time - keys_[i - 1].time, h1 = keys_[i + 1].time - keys_[i].time;
    float w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
    // For keys one second apart with slopes 1 and 3, both weights are 3 and the tangent is 6 / (3
    // + 1) = 1.5, nearer the gentler slope than the plain mean of 2.
    tangents_[i] = (w0 + w1) / (w0 / d0 + w1 / d1);
  }
}

float Curve::tangent(size_t i) const {
  updateTangents();
  return i < tangents_.size() ? tangents_[i] : 0.0f;
}

float Curve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start
  if (time >= keys_.back().time) return keys_.back().value;
  updateTangents();
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  // The checks above leave a time strictly between the first and last key, so both i and i + 1
  // exist.
  size_t i = static_cast<size_t>(it - keys_.begin()) - 1;
  const Key& a = keys_[i];
  const Key& b = keys_[i + 1];
  float h = b.time - a.time;
  float s = (time - a.time) / h;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per second while s runs from 0 to 1, hence the factor h.
  return h00 * a.value + h10 * h * tangents_[i] + h01 * b.value + h11 * h * tangents_[i + 1];
}

}  // namespace anim
