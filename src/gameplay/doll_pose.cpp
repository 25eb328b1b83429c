/*
 * Reads a doll's starting pose from JSON, writes it back and applies it to a doll's objects by
 * name. LoadFolder sends each readable file through FromJson, which rejects the whole pose at the
 * first failed check. Set depends on that: it walks names, positions and angles with one index, so
 * the three lists must stay equally long if a pose is filled in any other way.
 */
#include "gameplay/doll_pose.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "gameplay/doll.h"

namespace {

// The first active object of that name, depth first, `object` itself first.
engine::GameObject* findActive(engine::GameObject& object, std::string_view name) {
  // An inactive object hides its whole subtree from the search, even children that carry the
  // wanted name.
  if (!object.alive() || !object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (const auto& child : object.children())
    if (engine::GameObject* g = findActive(*child, name)) return g;
  return nullptr;
}

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

nlohmann::json vec(engine::Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace

// The root goes first because moving it carries its children along; done last, it would drag the
// placed limbs off their stored world positions.
void DollPose::Set(Doll& doll) const {
  engine::Transform& root = doll.transform();
  root.setPosition(_position + doll.PositionShift);
  root.setAngle(_angle);
  if (engine::GameObject* arrow = doll.ArrowEndObject()) {
    bool show = ShowsArrow();
    // The arrow is switched before the loop below, as findActive passes over inactive objects.
    arrow->setActive(show);
    if (show) {
      arrow->transform().setPosition(engine::Vec3{_positions[0].xy(), arrow->transform().position().z});
      arrow->transform().setAngle(_angles[0]);
    }
  }
  for (size_t i = 0; i < _names.size(); ++i) {
    engine::GameObject* g = findActive(doll.gameObject(), _names[i]);
    if (!g) continue;
    g->transform().setPosition(engine::Vec3{_positions[i].xy(), g->transform().position().z});
    g->transform().setAngle(_angles[i]);
  }
}

std::optional<DollPose> DollPose::FromJson(const nlohmann::json& json, std::string_view name) {
  DollPose pose;
  pose.Name = std::string(name);
  auto fail = [&](std::string_view why) {
    engine::log::warn("Pose \"{}\" is skipped: {}", name, why);
    return std::nullopt;
  };
  // This check must come first: json.value throws on anything but an object.
  if (!json.is_object()) return fail("it is not a JSON object");
  if (!engine::readValue(json.value("position", nlohmann::json()), pose._position)) return fail("no root position");
  if (!engine::readValue(json.value("angle", nlohmann::json()), pose._angle)) return fail("no root angle");
  if (!engine::readValue(json.value("names", nlohmann::json()), pose._names) ||
      !engine::readValue(json.value("positions", nlohmann::json()), pose._positions) ||
      !engine::readValue(json.value("angles", nlohmann::json()), pose._angles))
    return fail("its entry lists are missing or damaged");
  // For example, 12 names with 11 angles would make Set read past the end of the angles.
  if (pose._names.size() != pose._positions.size() || pose._names.size() != pose._angles.size())
    return fail("its entry lists differ in length");
  if (pose._names.empty()) return fail("it has no entries");
  if (!finite(pose._position) || !std::isfinite(pose._angle)) return fail("its root is not a finite place");
  for (size_t i = 0; i < pose._names.size(); ++i)
    if (!finite(pose._positions[i]) || !std::isfinite(pose._angles[i]))
      return fail("an entry is not a finite place");
  return pose;
}

// Name is left out, because FromJson gets it from its caller and not from the JSON.
nlohmann::json DollPose::ToJson() const {
  nlohmann::json positions = nlohmann::json::array();
  for (const engine::Vec3& p : _positions) positions.push_back(vec(p));
  return {{"position", vec(_position)}, {"angle", _angle}, {"names", _names}, {"positions", positions},
          {"angles", _angles}};
}

std::vector<std::shared_ptr<const DollPose>> DollPose::LoadFolder(const engine::Resources& resources,
                                                                  std::string_view folder) {
  std::vector<std::shared_ptr<const DollPose>> out;
  // Trailing slashes are cut so that the joined path has exactly one: "PosesRenewRuvo/" becomes
  // "PosesRenewRuvo".
  std::string base(folder);
  while (!base.empty() && base.back() == '/') base.pop_back();
  for (const std::string& name : resources.list(base)) {
    auto json = resources.json(base + "/" + name);
    if (!json) continue;  // logged by the resources
    if (auto pose = FromJson(*json, name)) out.push_back(std::make_shared<const DollPose>(std::move(*pose)));
  }
  return out;
}
