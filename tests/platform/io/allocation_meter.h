#pragma once
// Counts the bytes this test program allocates through operator new, so a test can show that
// reading a hostile stream allocates no more than a bound proportional to its size.
#include <cstddef>

namespace testing_support {

class AllocationMeter {
 public:
  AllocationMeter();
  // Bytes requested since construction (freed or not): an upper bound of the peak.
  size_t allocated() const;

 private:
  size_t start_;
};

}  // namespace testing_support
