/*
 * Replaces the global operator new and delete so that the bytes requested add up in g_allocated; a
 * meter notes the total when it is made and later returns the growth since then.
 */
#include "platform/io/allocation_meter.h"

#include <cstdlib>
#include <new>

namespace {
size_t g_allocated = 0;  // main thread only, like the code under test

void* allocate(size_t n) {
  g_allocated += n;
  // malloc(0) may return null, which would look like a failure here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace testing_support {

AllocationMeter::AllocationMeter() : start_(g_allocated) {}
size_t AllocationMeter::allocated() const { return g_allocated - start_; }

}  // namespace testing_support
