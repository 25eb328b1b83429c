#pragma once
// A float curve through keys (time, value): cubic Hermite between keys, with tangents computed
// from the neighbouring keys so that the curve is smooth, flat at every local extremum, and never
// overshoots where the keys rise or fall monotonically (a weighted harmonic mean of the two
// neighbouring slopes; the end keys take their segment's slope, so straight data stays
// straight). Before the first key and after the last the curve holds the end values.
#include <cstddef>
#include <vector>

namespace anim {

struct Key {
  float time = 0;
  float value = 0;
};

class Curve {
 public:
  // Adds a key in time order (keys may come in any order). A key at a time the curve already
  // has is not added: the first value stays. A time or value that is not a number is skipped
  // (logged once). Returns whether the key was added.
  bool addKey(float time, float value);
  // Replaces the value of key i (in time order); out of range does nothing.
  void setValue(size_t i, float value);

  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  size_t size() const { return keys_.size(); }
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // The value at a time; 0 for a curve without keys.
  float evaluate(float time) const;
  // The tangent (slope, value per second) at key i, for tests and tools.
  float tangent(size_t i) const;

 private:
  void updateTangents() const;
  std::vector<Key> keys_;
  // Tangents are computed on first use after a change: building a curve key by key stays linear.
  mutable std::vector<float> tangents_;
  mutable bool dirty_ = true;
};

}  // namespace anim
