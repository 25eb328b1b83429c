// The rebuild of a custom level in the game and replay scenes (CustomLevel::Load).
#include <cmath>
#include <set>

#include "records/custom_level.h"
#include "editor/level_item.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "hazards/level.h"
#include "physics/body.h"
#include "physics/collider.h"

namespace {

constexpr std::string_view kItemsFolder = "LevelEditorItemsRenew";

bool finite(const CustomVector3& v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

// Template names are looked up among the folder's own entries, so a stored name never reaches
// another folder.
bool knownItem(const std::set<std::string>& known, const std::string& name) {
  // Both sides are lower-cased, so a stored "Box" finds a template listed as "box".
  return known.count(engine::Resources::lower(name)) > 0;
}

}  // namespace

// Builds the usable records under a fresh root that carries the Level, then shifts the root by the
// start zone. A bad record is logged and skipped while the rest still load; a null one is passed
// over silently.
engine::Handle<Level> CustomLevel::Load(engine::GameObject& floor) const {
  engine::Engine& engine = floor.engine();
  engine::GameObject& root = engine.createObject("Custom" + Name);
  Level& level = root.addComponent<Level>();

  std::set<std::string> known;
  for (const std::string& name : engine.resources().list(kItemsFolder)) known.insert(engine::Resources::lower(name));

  for (size_t i = 0; i < LevelItemsInfo.size(); ++i) {
    const LevelItemInfo* info = LevelItemsInfo[i].get();
    const size_t n = i + 1;  // skipped records keep their number, so later paths stay put
    if (!info) continue;
    if (!knownItem(known, info->Name)) {
      engine::log::warn("Custom level \"{}\": item {} names no item template (\"{}\"); skipped", Name, n, info->Name);
      continue;
    }
    if (!finite(info->Position) || !finite(info->Rotation) || !finite(info->Scale)) {
      engine::log::warn("Custom level \"{}\": item {} (\"{}\") has a value that is not a number; skipped", Name, n,
                        info->Name);
      continue;
    }
    engine::GameObject* g = engine.instantiate(std::string(kItemsFolder) + "/" + info->Name);
    LevelItem* item = g ? g->getComponent<LevelItem>() : nullptr;
    engine::GameObject* content = item ? item->Content() : nullptr;
    // One check covers three failures, since a missing object or a missing LevelItem also leaves
    // content null. g may still exist, and then it has to be destroyed here.
    if (!content) {
      engine::log::warn("Custom level \"{}\": the item template \"{}\" has no content; skipped", Name, info->Name);
      if (g) engine.destroy(g);
      continue;
    }
    item->SetItem(info->Position.ToVector3(), info->Rotation.ToVector3(), info->Scale.ToVector3(), info->Speed);
    content->setName(std::to_string(n) + " " + content->name());
    // Only the content stays in the level, so it has to move to the root before g is destroyed.
    content->setParent(&root, true);
    for (physics::Body* body : content->getComponentsInChildren<physics::Body>(true)) {
      body->setKinematic(info->IsKinematic);
      body->setInterpolate(true);
    }
    for (physics::Collider* collider : item->EditingColliders()) collider->setEnabled(true);
    // g goes last, because the editing colliders above are reached through its LevelItem.
    engine.destroy(g);
  }

  const engine::Vec3 zone = StickmanZonePosition.ToVector3();
  // A zone at (3, 2) gives a shift of (-3, 3), which carries that point to (0, 5). Depth is not
  // shifted, so zone.z needs no check below.
  engine::Vec3 shift{-zone.x, -(zone.y - 5), 0};
  if (!std::isfinite(shift.x) || !std::isfinite(shift.y)) {
    engine::log::warn("Custom level \"{}\": its start zone is not a number; the level stays where it was built", Name);
    shift = {};
  }
  root.transform().setPosition(root.transform().position() + shift);
  // The floor moves by the root's position, so this has to follow the root's own shift.
  floor.transform().setPosition(floor.transform().position() + root.transform().position());
  return engine::Handle<Level>(&level);
}
