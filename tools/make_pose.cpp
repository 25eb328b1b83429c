// Writes doll pose files from posed dolls:
//   make_pose [--report] [sketch.json ...]     (default: every sketch under tools/poses/)
//
// A sketch places a doll template in a scene and bends its limbs; the tool builds that doll and
// writes where every limb ended up, so poses are made from the doll itself, never typed:
//
//   { "doll": "Stickman", "root": [x, y], "angle": 0,
//     "limbs": { "spine1": -18, "legLU": 85, ... },      (each limb's turn at its joint, degrees)
//     "arrow": { "position": [x, y], "angle": 30 } }      (optional: the launch arrow's head)
//
// tools/poses/<Vehicle>/<Name>.json becomes resources/PosesRenewRuvo/<Vehicle>/<Name>.json. The
// doll's template pose is upright with every joint at 0, so the limb angles are joint angles.
// With --report the tool also prints where the grip points (hands, hip, soles) are, to build the
// vehicle's seat, handlebar and pegs around them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/json_writer.h"
#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/doll_pose.h"
#include "io/atomic_file.h"
#include "physics/world.h"
#include "tween/tweens.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSketchRoot = fs::path(STICKFALL_RESOURCES).parent_path() / "tools" / "poses";

// Sets the local angle of every object of the tree whose name has an entry.
void bend(nlohmann::json& object, const nlohmann::json& limbs) {
  if (!object.is_object()) return;
  if (auto name = object.find("name"); name != object.end() && name->is_string())
    if (auto a = limbs.find(name->get<std::string>()); a != limbs.end() && a->is_number()) object["angle"] = *a;
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (auto& c : *children) bend(c, limbs);
}

bool makePose(const fs::path& sketchFile, bool report) {
  auto text = io::readFile(sketchFile);
  if (!text) {
    std::fprintf(stderr, "%s: cannot be read\n", sketchFile.string().c_str());
    return false;
  }
  nlohmann::json sketch = nlohmann::json::parse(*text, nullptr, false);
  if (!sketch.is_object()) {
    std::fprintf(stderr, "%s: not a JSON object\n", sketchFile.string().c_str());
    return false;
  }
  std::string dollName = sketch.value("doll", "Stickman");
  engine::Vec2 root{};
  engine::readValue(sketch.value("root", nlohmann::json::array({0, 0})), root);
  float angle = sketch.value("angle", 0.0f);

  engine::Engine engine(engine::EngineConfig{.resourcesDir = STICKFALL_RESOURCES});
  physics::World world(engine);
  tween::Tweens tweens(engine);
  RegisterGameComponents(engine);
  auto tpl = engine.resources().json("DollsRuvo/" + dollName);
  if (!tpl) {
    std::fprintf(stderr, "%s: no doll template \"%s\"\n", sketchFile.string().c_str(), dollName.c_str());
    return false;
  }
  nlohmann::json tree = *tpl;
  tree["position"] = {root.x, root.y, 0};
  tree["angle"] = angle;
  bend(tree, sketch.value("limbs", nlohmann::json::object()));
  engine::GameObject* object = engine.instantiateJson(tree, nullptr, dollName + "(Clone)");
  Doll* doll = object ? object->getComponent<Doll>() : nullptr;
  if (!doll) {
    std::fprintf(stderr, "%s: the doll could not be built\n", sketchFile.string().c_str());
    return false;
  }

  DollPose pose;
  pose._position = doll->transform().position();
  pose._angle = doll->transform().angle();
  if (auto arrow = sketch.find("arrow"); arrow != sketch.end() && arrow->is_object()) {
    engine::Vec2 at{};
    engine::readValue(arrow->value("position", nlohmann::json::array({0, 0})), at);
    pose._names.push_back(DollPose::kArrowName);
    pose._positions.push_back(engine::Vec3{at, 0});
    pose._angles.push_back(arrow->value("angle", 0.0f));
  }
  for (std::string_view name : Doll::kLimbNames) {
    DollPart* limb = doll->Limb(name);
    if (!limb) continue;
    pose._names.emplace_back(name);
    pose._positions.push_back(limb->transform().position());
    pose._angles.push_back(engine::wrapAngle(limb->transform().angle()));
  }

  fs::path rel = fs::relative(sketchFile, kSketchRoot);
  fs::path out = fs::path(STICKFALL_RESOURCES) / "PosesRenewRuvo" / rel;
  content::Json json = content::Json::parse(pose.ToJson().dump());
  fs::create_directories(out.parent_path());
  if (!io::writeFileAtomic(out, content::pretty(json))) return false;
  std::printf("%s\n", out.string().c_str());

  if (report) {
    for (const auto& holder : doll->Holders)
      if (engine::GameObject* h = holder.get()) {
        engine::Vec2 p = h->transform().position().xy();
        std::printf("  holder of %-7s at (%.3f, %.3f)\n", h->parent() ? h->parent()->name().c_str() : "?", p.x, p.y);
      }
    for (std::string_view name : {"head", "spine1", "spine3"}) {
      engine::Vec2 p = doll->Limb(name)->transform().position().xy();
      std::printf("  %-7s at (%.3f, %.3f)\n", std::string(name).c_str(), p.x, p.y);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::setQuiet(true);
  bool report = false;
  std::vector<fs::path> sketches;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--report") report = true;
    else sketches.emplace_back(fs::absolute(a));
  }
  if (sketches.empty()) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(kSketchRoot, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file() && it->path().extension() == ".json") sketches.push_back(it->path());
    std::sort(sketches.begin(), sketches.end());
  }
  int failures = 0;
  for (const fs::path& s : sketches)
    if (!makePose(s, report)) ++failures;
  return failures == 0 ? 0 : 1;
}
