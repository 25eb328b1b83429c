#pragma once
// A list of listeners called in the order they were added; each add returns an id to remove the
// listener with (0 is never handed out; an empty function is not added). An emit calls the
// listeners present when it starts, so listeners may add or remove listeners while it runs: one
// removed during the emit is not called, one added is called from the next emit.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... A>
class Signal {
 public:
  using Fn = std::function<void(A...)>;
  using Id = uint64_t;

  Id add(Fn fn) {
    if (!fn) return 0;
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void remove(Id id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  void emit(A... args) const {
    std::vector<Id> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_) ids.push_back(e.id);
    for (Id id : ids) {
      auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == listeners_.end()) continue;
      Fn fn = it->fn;  // a copy: the listener may remove itself
      fn(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Fn fn;
  };
  std::vector<Entry> listeners_;
  Id lastId_ = 0;
};

}  // namespace engine
