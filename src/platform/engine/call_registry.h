#pragma once
// Calling a method by name: only (component type, method name) pairs registered here can be
// called, with no argument, a float or a text. Replay events reach components only through it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/component.h"

namespace engine {

class GameObject;

using CallArg = std::variant<std::monostate, float, std::string>;

class CallRegistry {
 public:
  template <class T> void add(const std::string& method, void (T::*fn)()) {
    entries_[method].push_back([fn](Component& c, const CallArg&) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      (t->*fn)();
      return true;
    });
  }
  template <class T> void add(const std::string& method, void (T::*fn)(float)) {
    entries_[method].push_back([fn, method](Component& c, const CallArg& a) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      if (auto* f = std::get_if<float>(&a)) (t->*fn)(*f);
      else if (std::holds_alternative<std::monostate>(a)) (t->*fn)(0.0f);
      else return false;
      return true;
    });
  }
  template <class T> void add(const std::string& method, void (T::*fn)(const std::string&)) {
    entries_[method].push_back([fn](Component& c, const CallArg& a) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      if (auto* s = std::get_if<std::string>(&a)) (t->*fn)(*s);
      else if (std::holds_alternative<std::monostate>(a)) (t->*fn)(std::string());
      else return false;
      return true;
    });
  }

  bool has(std::string_view method) const { return entries_.find(method) != entries_.end(); }
  // Calls the method on every live component of the object that registered it; returns how many
  // were called. An unknown method calls nothing.
  int send(GameObject& target, std::string_view method, const CallArg& arg = {}) const;

 private:
  std::map<std::string, std::vector<std::function<bool(Component&, const CallArg&)>>, std::less<>> entries_;
};

}  // namespace engine
