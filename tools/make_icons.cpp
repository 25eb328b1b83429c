// Renders the icons of the shop lists from the templates themselves, so they always match:
//   make_icons [resources folder]        (default: the game's resources)
//
// Every template of "DollsRuvo/", "VehiclesRuvo/", "propsVer/", "LevelsRenew/" and
// "LevelEditorItemsRenew/" is made headless as the game makes it (all game components known, one
// fixed entry of the colour tables; levels in their own looks), a camera frames it, and one
// picture is written to <resources>/Icons/<icon folder>/<Name>.png. Dolls, vehicles and props are
// framed whole on a transparent background at the size the list cells show them; levels are
// drawn as the props camera of the level frames them ("cameraPropsPosition", "cameraPropsOrtho"
// of its Level component, raised a little) with the level's backdrop and ground. The on-foot vehicle "None", which
// has nothing to draw, gets a crossed-out wheel. Run it again after changing a template.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "host/game_host.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "hazards/level.h"
#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "render/camera.h"
#include "render/png.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "render/sprite_bounds.h"
#include "render/sprite_renderer.h"
#include "render/window.h"
#include "text/name_cleaning.h"
#include "tween/tweens.h"

namespace {

struct Kind {
  const char* templates;   // template folder
  const char* iconFolder;  // folder under Icons/, as the lists load it
  int width, height;       // pixels
  bool levelBackdrop;      // drawn with the level's colours, else transparent
};

// The list cells show item icons at 288 x 216 canvas units; the level tiles at 480 x 270.
constexpr Kind kKinds[] = {
    {"DollsRuvo", "dolliconsRuvo", 288, 216, false},
    {"VehiclesRuvo", "VehicleIconsRuvo", 288, 216, false},
    {"propsVer", "propiconsRuvo", 288, 216, false},
    {"LevelsRenew", "LevelIconsRuvo", 480, 270, true},
    {"LevelEditorItemsRenew", "LevelEditorItemsIconsRenew", 240, 220, false},  // the editor's palette
};
constexpr float kMargin = 1.12f;  // room around the framed sprites
constexpr const char* kOnFoot = "None";
// The colour-table entry icons are drawn with: a blue sky over a slate ground.
constexpr int kIconColours = 2;
// How far a level tile's view sits above the props camera's, in units of its orthographic size.
constexpr float kTileRaise = 0.3f;

using Bounds = render::SpriteBounds;
using render::spriteBounds;

// Dolls are made standing with their limbs side by side; an icon spreads them into a leap so the
// figure reads at a glance (local angles in degrees, counter-clockwise, of limbs that hang down).
// The angles go into the template before it is made, since the limbs' bodies take their pose then.
void spreadLimbs(nlohmann::json& object) {
  struct Turn {
    const char* limb;
    float degrees;
  };
  constexpr Turn kLeap[] = {{"armLU", 140}, {"armLL", 25}, {"armRU", -150}, {"armRL", -25},
                            {"legLU", 40},  {"legLL", -45}, {"legRU", -25},  {"legRL", -20}};
  if (!object.is_object()) return;
  if (auto name = object.find("name"); name != object.end() && name->is_string())
    for (const Turn& t : kLeap)
      if (*name == t.limb) object["angle"] = t.degrees;
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (auto& child : *children) spreadLimbs(child);
}

// A doll made from its template with the limbs spread; nullptr when the template is unusable.
engine::GameObject* makeLeapingDoll(engine::Engine& engine, const std::string& templateName, const std::string& name) {
  std::shared_ptr<const nlohmann::json> tree = engine.resources().json(templateName);
  if (!tree) return nullptr;
  nlohmann::json copy = *tree;
  spreadLimbs(copy);
  return engine.instantiateJson(copy, nullptr, name);
}

// A crossed-out wheel: the on-foot choice.
engine::GameObject& makeOnFootSign(engine::Engine& engine) {
  engine::GameObject& sign = engine.createObject("OnFoot");
  auto add = [&](const char* name, render::SpriteShape shape, engine::Vec2 size, engine::Color c, float angle, int order) {
    engine::GameObject& g = engine.createObject(name, &sign);
    auto& s = g.addComponent<render::SpriteRenderer>();
    s.setShape(shape);
    s.setSize(size);
    s.setColor(c);
    s.setSortingOrder(order);
    s.setOutlineWidth(0.08f);
    g.transform().setLocalAngle(angle);
  };
  add("Tyre", render::SpriteShape::Circle, {2.0f, 2.0f}, engine::Color::rgb255(40, 40, 44), 0, 1);
  add("Rim", render::SpriteShape::Circle, {1.1f, 1.1f}, engine::Color::rgb255(190, 196, 204), 0, 2);
  add("Hub", render::SpriteShape::Circle, {0.35f, 0.35f}, engine::Color::rgb255(90, 96, 106), 0, 3);
  add("Slash", render::SpriteShape::Capsule, {2.9f, 0.32f}, engine::Color::rgb255(224, 82, 74), -45, 4);
  return sign;
}

// Frames the bounds whole in a camera of the target's aspect.
void frame(render::Camera& cam, const Bounds& b, float aspect) {
  engine::Vec2 size = b.max - b.min;
  engine::Vec2 centre = (b.min + b.max) * 0.5f;
  float half = std::max(size.y * 0.5f, size.x * 0.5f / aspect) * kMargin;
  cam.transform().setPosition(engine::Vec3{centre, -10});
  cam.setOrthographicSize(std::max(half, 0.1f));
}

// The level's props camera: where the game shows the whole course while props are placed.
// False when the template does not say.
bool frameLevel(render::Camera& cam, const nlohmann::json& tree) {
  auto comps = tree.find("components");
  if (comps == tree.end() || !comps->is_array()) return false;
  for (const auto& c : *comps) {
    if (!c.is_object() || c.value("type", "") != "Level") continue;
    engine::Vec2 at;
    float ortho = 0;
    if (!engine::readValue(c.value("cameraPropsPosition", nlohmann::json()), at) ||
        !engine::readValue(c.value("cameraPropsOrtho", nlohmann::json()), ortho) || !(ortho > 0))
      return false;
    // The props camera keeps the lower part of the screen for the HUD; a tile has none, so the
    // view is raised to show more of the course above the ground.
    cam.transform().setPosition(engine::Vec3{at.x, at.y + kTileRaise * ortho, -10});
    cam.setOrthographicSize(ortho);
    return true;
  }
  return false;
}

bool writeIcon(render::Renderer& renderer, render::Window& window, render::Camera& cam, const Kind& kind,
               const std::filesystem::path& out) {
  render::RenderTarget target(window, kind.width, kind.height);
  if (!target.ok() || !renderer.renderCamera(cam, target)) return false;
  std::optional<render::Image> pixels = target.readPixels(kind.levelBackdrop);
  if (!pixels) return false;
  std::vector<uint8_t> png = render::png::encode(*pixels);
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  return !png.empty() && io::writeFileAtomic(out, png);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources = argc > 1 ? argv[1] : STICKFALL_RESOURCES;
  // The player's state of a fresh install: default colours, nothing owned.
  char scratch[] = "/tmp/make_icons_XXXXXX";
  if (!mkdtemp(scratch)) {
    std::fprintf(stderr, "no scratch folder\n");
    return 1;
  }
  io::setDataFolder(scratch);
  prefs::openStore(std::filesystem::path(scratch) / "prefs.json");

  int written = 0, failed = 0;
  {
    engine::Engine engine(engine::EngineConfig{.resourcesDir = resources.string()});
    render::Window window(engine, render::WindowConfig{.width = 640, .height = 480, .headless = true});
    tween::Tweens tweens(engine);
    physics::World world(engine);
    render::Renderer renderer(engine, window);
    RegisterGameComponents(engine);
    App::Init();

    // The game scene's floor below every course (the level colours tint it by this name).
    engine::GameObject& floor = engine.createObject(app_tuning::kFloorObject);
    floor.transform().setPosition(engine::Vec3{1000, -20, 1});
    auto& floorSprite = floor.addComponent<render::SpriteRenderer>();
    floorSprite.setShape(render::SpriteShape::Box);
    floorSprite.setSize({2400, 40});
    floor.setActive(false);

    engine::GameObject& camObject = engine.createObject("IconCamera");
    auto& cam = camObject.addComponent<render::Camera>();
    cam.setClearsBackground(true);

    for (const Kind& kind : kKinds) {
      // Levels are drawn in their own looks, as a fresh install shows them; everything else in
      // one fixed entry of the colour tables.
      UserData& user = App::UserData();
      for (PlayerPrefInt* colour : {&user.BackGroundColor(), &user.GroundColor()}) {
        if (kind.levelBackdrop) colour->Revert();
        else colour->Set(kIconColours);
      }
      for (const std::string& name : engine.resources().list(kind.templates)) {
        // Icon files are named after templates; a name that is not a plain name is not one of ours.
        if (text::cleanName(name) != name) {
          std::fprintf(stderr, "skipped %s/%s: not a plain name\n", kind.templates, name.c_str());
          continue;
        }
        bool onFoot = name == kOnFoot && std::string(kind.templates) == "VehiclesRuvo";
        bool doll = std::string(kind.templates) == "DollsRuvo";
        std::string templateName = std::string(kind.templates) + "/" + name;
        engine::GameObject* item = onFoot ? &makeOnFootSign(engine)
                                   : doll ? makeLeapingDoll(engine, templateName, name)
                                          : engine.instantiate(templateName);
        if (!item) {
          ++failed;
          continue;
        }
        Bounds b = spriteBounds(*item);
        if (b.empty()) {
          std::fprintf(stderr, "skipped %s/%s: nothing to draw\n", kind.templates, name.c_str());
          engine.destroy(item);
          engine.runFrames(1);
          continue;
        }
        floor.setActive(kind.levelBackdrop);
        if (kind.levelBackdrop) {
          // As the game scene shows a level: its prop slots hidden, the floor under the course.
          if (Level* level = item->getComponent<Level>()) {
            level->SetPropPlaceholdersVisibility(false);
            engine.runSeconds(0.5);  // the slots shrink away
          }
          App::SetLevelColors(&cam, item);
          std::shared_ptr<const nlohmann::json> tree = engine.resources().json(templateName);
          if (!tree || !frameLevel(cam, *tree)) {
            std::fprintf(stderr, "skipped %s: no props camera framing\n", templateName.c_str());
            engine.destroy(item);
            engine.runFrames(1);
            continue;
          }
        } else {
          cam.setBackgroundColor(engine::Color::clear());
          frame(cam, b, static_cast<float>(kind.width) / kind.height);
        }
        std::filesystem::path out = resources / "Icons" / kind.iconFolder / (name + ".png");
        if (writeIcon(renderer, window, cam, kind, out)) {
          ++written;
          std::printf("%s\n", out.string().c_str());
        } else {
          ++failed;
          std::fprintf(stderr, "failed: %s\n", out.string().c_str());
        }
        engine.destroy(item);
        engine.runFrames(1);
      }
    }
    engine.shutdown();
  }
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  std::printf("%d icons written, %d failed\n", written, failed);
  return failed == 0 ? 0 : 1;
}
