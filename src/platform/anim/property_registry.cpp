/*
 * Maps a component type and property name to the code that sets it. The constructor registers the
 * transform's groups, each with a getter and a setter, so that components outside the mask can be
 * filled from the object before the whole group is written. find() turns a curve's property name
 * into an entry and a component index, which the player keeps in its bindings.
 */
#include "anim/property_registry.h"

#include <cmath>

#include "engine/math.h"

namespace anim {

PropertyRegistry::PropertyRegistry() {
  using engine::Transform;
  addGroup<Transform>(
      "Transform", "localPosition", "xyz",
      [](Transform& t) {
        auto p = t.localPosition();
        return Values{p.x, p.y, p.z, 0};
      },
      [](Transform& t, const Values& v) { t.setLocalPosition({v[0], v[1], v[2]}); });
  addGroup<Transform>(
      "Transform", "localScale", "xyz",
      [](Transform& t) {
        auto s = t.localScale();
        return Values{s.x, s.y, s.z, 0};
      },
      [](Transform& t, const Values& v) { t.setLocalScale({v[0], v[1], v[2]}); });
  // Rotation is about z only: the angle comes from the quaternion's z and w. Interpolated keys
  // are not unit quaternions, which the angle does not mind.
  addGroup<Transform>(
      "Transform", "localRotation", "xyzw",
      [](Transform& t) {
        auto q = t.localRotation();
        return Values{q.x, q.y, q.z, q.w};
      },
      [](Transform& t, const Values& v) {
        if (v[2] == 0 && v[3] == 0) return;  // no rotation can be read from it
        // A z and w of 0.7071 each give atan2 = 45 degrees, doubled to 90. Scaling both by the
        // same positive factor leaves the angle unchanged.
        t.setLocalAngle(2.0f * std::atan2(v[2], v[3]) * engine::kRadToDeg);
      });
}

PropertyRegistry& PropertyRegistry::shared() {
  // Built on the first call, so modules can register their properties whatever the order of static
  // initialisation.
  static PropertyRegistry registry;
  return registry;
}

std::optional<PropertyRegistry::Found> PropertyRegistry::find(std::string_view type, std::string_view property) const {
  auto t = entries_.find(type);
  if (t == entries_.end()) return std::nullopt;
  const auto& props = t->second;
  // A full name matches only a single float. A group's bare name, such as "localPosition", falls
  // through and yields nothing, as it has no component letter.
  if (auto p = props.find(property); p != props.end() && p->second.components.empty())
    return Found{&p->second, std::string(property), 0};
  size_t dot = property.rfind('.');
  // Exactly one letter must follow the last dot: "localPosition.y" splits into "localPosition" and
  // y, which is index 1 in "xyz".
  if (dot == std::string_view::npos || dot + 2 != property.size()) return std::nullopt;
  std::string_view base = property.substr(0, dot);
  char letter = property[dot + 1];
  auto g = props.find(base);
  if (g == props.end()) return std::nullopt;
  size_t index = g->second.components.find(letter);
  if (index == std::string::npos) return std::nullopt;
  return Found{&g->second, std::string(base), static_cast<int>(index)};
}

}  // namespace anim
