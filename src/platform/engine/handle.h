#pragma once
// Weak handles. Every destroyable engine thing (object, component, joint) derives from Trackable;
// a Handle to it reads empty once the thing is destroyed or its destruction was requested, so
// game code never follows a pointer into a dead object. Keep Handles, not raw pointers, across
// frames.
#include <memory>

namespace engine {

struct Liveness {
  bool alive = true;
};

class Trackable {
 public:
  Trackable() : life_(std::make_shared<Liveness>()) {}
  virtual ~Trackable() { life_->alive = false; }
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  // False once destruction was requested; the memory stays valid until the end of the frame.
  bool alive() const { return life_->alive; }

 protected:
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<Liveness> life_;
  template <class T> friend class Handle;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p) {
    if (p) life_ = static_cast<const Trackable*>(p)->life_;
  }
  Handle(T& p) : Handle(&p) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& o) : Handle(o.get()) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<Liveness> life_;
  T* ptr_ = nullptr;
};

// A Handle of a derived type from a base Handle; empty if dead or not of that type.
template <class T, class U>
Handle<T> handleCast(const Handle<U>& h) {
  return Handle<T>(dynamic_cast<T*>(h.get()));
}

}  // namespace engine
