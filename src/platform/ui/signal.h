#pragma once
// A list of listeners called in the order they were added. Each add returns an id for removal;
// emitting works on a copy, so listeners may add or remove listeners (the change applies from
// the next emit).
#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <class... A>
class Signal {
 public:
  using Fn = std::function<void(A...)>;

  int add(Fn fn) {
    if (!fn) return 0;
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void remove(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  void emit(A... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

}  // namespace ui
