#pragma once
// The properties a clip may animate, by (component type name, property name). Only what is
// registered here can be set by a clip, so names read from replay files never reach anything
// else. A property is one float ("orthographic size", "_score") or a group of up to four floats
// set together ("localPosition" with the components "xyz", so "localPosition.x" ...; the
// colour "m_Color" with "rgba"). A group reads its current value first, so the components a clip
// does not animate keep theirs.
//
// The type name "Transform" (position, rotation quaternion, scale of the object's transform) is
// there from the start; modules register their own components.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace anim {

using Values = std::array<float, 4>;

class PropertyRegistry {
 public:
  // Applies values to the owner on an object; false when the object has no such owner.
  using Apply = std::function<bool(engine::GameObject&, const Values&, unsigned mask)>;
  struct Entry {
    std::string components;  // one letter per float of a group; empty for a single float
    Apply apply;
  };
  struct Found {
    const Entry* entry;  // stable for the registry's life
    std::string base;    // the group's name, or the float's
    int component;       // index within the group, 0 for a float
  };

  PropertyRegistry();
  // The registry of the process, used by every animation player unless it is given another.
  static PropertyRegistry& shared();

  // A single float of component type C (found with getComponent<C>, or the transform).
  template <class C>
  void addFloat(const std::string& type, const std::string& property, std::function<void(C&, float)> set) {
    entries_[type][property] = Entry{{}, [set](engine::GameObject& g, const Values& v, unsigned) {
                                       C* c = owner<C>(g);
                                       if (!c) return false;
                                       set(*c, v[0]);
                                       return true;
                                     }};
  }
  // A group of floats named base + "." + one letter of `components`.
  template <class C>
  void addGroup(const std::string& type, const std::string& base, const std::string& components,
                std::function<Values(C&)> get, std::function<void(C&, const Values&)> set) {
    size_t n = components.size();
    entries_[type][base] = Entry{components, [get, set, n](engine::GameObject& g, const Values& v, unsigned mask) {
                                   C* c = owner<C>(g);
                                   if (!c) return false;
                                   Values out = get(*c);
                                   for (size_t i = 0; i < n; ++i)
                                     if (mask & (1u << i)) out[i] = v[i];
                                   set(*c, out);
                                   return true;
                                 }};
  }

  // The property a clip names, or nothing.
  std::optional<Found> find(std::string_view type, std::string_view property) const;

 private:
  template <class C> static C* owner(engine::GameObject& g) {
    if constexpr (std::is_same_v<C, engine::Transform>) return &g.transform();
    else return g.getComponent<C>();
  }
  std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> entries_;
};

}  // namespace anim
