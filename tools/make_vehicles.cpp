// Writes the vehicle templates of "VehiclesRuvo/":
//   make_vehicles [resources folder]        (default: the game's resources)
//
// A vehicle stands with its wheels on y = 0 around x = 0, facing +x. Its frame ("chassis") is a
// VehiclePart without a joint; wheels hang on it by motorised hinges (their spring is the brake
// of manual mode), and its breakable parts by fixed joints that physics breaks in a crash.
// Colliders sit on the part's object or its direct children, all on the gripped-vehicle layer.
// Seats, handlebars and pegs are placed where the poses of "PosesRenewRuvo/<vehicle>/" put the
// doll's hip, hands and feet (tools/poses/), so the holders grip them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/json_writer.h"
#include "engine/math.h"
#include "io/atomic_file.h"

using json = content::Json;
using content::v2;
using content::v3;
using engine::Color;
using engine::Vec2;

namespace {

constexpr int kVehicleLayer = 11;  // gameplay_layers::kVehicle

constexpr Color rgb(int r, int g, int b) { return Color::rgb255(r, g, b); }
const Color kTyre = rgb(40, 40, 44);
const Color kRim = rgb(190, 194, 200);
const Color kSteel = rgb(120, 126, 136);
const Color kDark = rgb(62, 66, 74);

// Tuning shared by the vehicles; each vehicle's own numbers sit in its function.
namespace tuning {
constexpr float kTyreFriction = 5.0f;     // grip enough to reach a crash speed in a short run
constexpr float kBodyFriction = 0.5f;
constexpr float kBrakeDamper = 900.0f;    // the wheel's spring in manual mode: damping only
constexpr float kWheelBreakTorque = 1e6f; // wheels come off by force, not by twisting
}  // namespace tuning

struct Shape {
  enum Kind { Box, Circle, Capsule, Polygon } kind = Box;
  Vec2 at{};
  Vec2 size{1, 1};
  float angle = 0;
  Color color = kSteel;
  bool collide = true;
  int order = 2;
  std::vector<Vec2> points;  // Polygon
  float friction = tuning::kBodyFriction;
};

Shape box(Vec2 at, Vec2 size, Color c, bool collide = true, int order = 2, float angle = 0) {
  Shape s;
  s.kind = Shape::Box;
  s.at = at;
  s.size = size;
  s.color = c;
  s.collide = collide;
  s.order = order;
  s.angle = angle;
  return s;
}
[[maybe_unused]] Shape capsule(Vec2 at, Vec2 size, Color c, bool collide, int order, float angle = 0) {
  Shape s = box(at, size, c, collide, order, angle);
  s.kind = Shape::Capsule;
  return s;
}
Shape circle(Vec2 at, float d, Color c, bool collide = false, int order = 3) {
  Shape s = box(at, {d, d}, c, collide, order);
  s.kind = Shape::Circle;
  return s;
}
Shape polygon(std::vector<Vec2> points, Color c, int order = 2) {
  Shape s;
  s.kind = Shape::Polygon;
  s.points = std::move(points);
  s.color = c;
  s.collide = false;
  s.order = order;
  return s;
}

json shapeObject(const std::string& name, const Shape& s) {
  json comps = json::array();
  json sprite = {{"type", "SpriteRenderer"}, {"color", content::hex(s.color)}, {"sortingOrder", s.order}};
  switch (s.kind) {
    case Shape::Box: sprite["shape"] = "box"; sprite["size"] = v2(s.size); break;
    case Shape::Circle: sprite["shape"] = "circle"; sprite["size"] = v2(s.size); break;
    case Shape::Capsule: sprite["shape"] = "capsule"; sprite["size"] = v2(s.size); break;
    case Shape::Polygon: {
      sprite["shape"] = "polygon";
      json pts = json::array();
      for (Vec2 p : s.points) pts.push_back(v2(p));
      sprite["points"] = pts;
      break;
    }
  }
  comps.push_back(sprite);
  if (s.collide) {
    if (s.kind == Shape::Circle)
      comps.push_back({{"type", "CircleCollider"}, {"radius", s.size.x * 0.5f}, {"friction", s.friction}});
    else
      comps.push_back({{"type", "BoxCollider"}, {"size", v2(s.size)}, {"friction", s.friction}});
  }
  json o = {{"name", name}, {"layer", kVehicleLayer}, {"position", v3(s.at.x, s.at.y, 0)}};
  if (s.angle != 0) o["angle"] = s.angle;
  o["components"] = comps;
  return o;
}

struct Joint {
  std::string to;  // path of the body it holds on to; empty: no joint (the frame)
  float breakForce = 0;
  float breakTorque = 0;
};

// A part: a body at `at` (its shapes around it) with an optional fixed joint.
// A frame may get some angular drag, which keeps a hard-driven vehicle from flipping over
// backwards on its own wheels' torque.
json part(const std::string& name, Vec2 at, float mass, const std::vector<Shape>& shapes, const Joint& joint = {},
          const std::string& crashAudio = "sounds/crash", float angularDrag = 0.05f) {
  json comps = json::array();
  comps.push_back({{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", mass}, {"angularDrag", angularDrag}});
  if (!joint.to.empty())
    comps.push_back({{"type", "FixedJoint"},
                     {"connectedBody", joint.to},
                     {"breakForce", joint.breakForce},
                     {"breakTorque", joint.breakTorque > 0 ? joint.breakTorque : joint.breakForce}});
  comps.push_back({{"type", "VehiclePart"}, {"crashAudio", crashAudio}});
  json children = json::array();
  for (size_t i = 0; i < shapes.size(); ++i) children.push_back(shapeObject("shape" + std::to_string(i), shapes[i]));
  return {{"name", name}, {"layer", kVehicleLayer}, {"position", v3(at.x, at.y, 0)}, {"components", comps},
          {"children", children}};
}

struct WheelDef {
  std::string name;
  Vec2 at;
  float radius;
  float mass;
  float torqueCoefficient;
  std::string to;
  float breakForce;
  Color rim = kRim;
};

// A wheel: the tyre collider on its own object, a sharp and a blurred look that cross-fade.
json wheel(const WheelDef& w) {
  json comps = json::array();
  // The body before the collider (see make_dolls).
  comps.push_back({{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", w.mass}, {"angularDrag", 0.05f}});
  comps.push_back({{"type", "SpriteRenderer"}, {"shape", "circle"}, {"size", v2({w.radius * 2, w.radius * 2})},
                   {"color", content::hex(kTyre)}, {"sortingOrder", 6}});
  comps.push_back({{"type", "CircleCollider"}, {"radius", w.radius}, {"friction", tuning::kTyreFriction},
                   {"bounciness", 0.05f}});
  comps.push_back({{"type", "HingeJoint"},
                   {"connectedBody", w.to},
                   {"breakForce", w.breakForce},
                   {"breakTorque", tuning::kWheelBreakTorque},
                   {"useSpring", false},
                   {"spring", {{"spring", 0}, {"damper", tuning::kBrakeDamper}, {"targetAngle", 0}}}});
  comps.push_back({{"type", "VehicleWheel"},
                   {"torqueCoefficient", w.torqueCoefficient},
                   {"normal", w.name + "/rim"},
                   {"blured", w.name + "/blur"},
                   {"crashAudio", "sounds/crash"}});
  float r = w.radius;
  json rim = {{"name", "rim"}, {"position", v3(0, 0, 0)},
              {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "polygon"},
                                           {"color", content::hex(w.rim)}, {"sortingOrder", 7},
                                           {"points", json::array({v2({r * 0.62f, 0}), v2({r * 0.1f, r * 0.14f}),
                                                                   v2({0, r * 0.62f}), v2({-r * 0.14f, r * 0.1f}),
                                                                   v2({-r * 0.62f, 0}), v2({-r * 0.1f, -r * 0.14f}),
                                                                   v2({0, -r * 0.62f}), v2({r * 0.14f, -r * 0.1f})})}}})}};
  Color blur = w.rim;
  blur.a = 0.55f;
  json blurred = {{"name", "blur"}, {"position", v3(0, 0, 0)},
                  {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "circle"},
                                               {"size", v2({r * 1.3f, r * 1.3f})}, {"color", content::hex(blur)},
                                               {"outline", false}, {"sortingOrder", 7}}})}};
  json hub = {{"name", "hub"}, {"position", v3(0, 0, 0)},
              {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "circle"},
                                           {"size", v2({r * 0.34f, r * 0.34f})}, {"color", content::hex(kDark)},
                                           {"sortingOrder", 8}}})}};
  return {{"name", w.name}, {"layer", kVehicleLayer}, {"position", v3(w.at.x, w.at.y, 0)}, {"components", comps},
          {"children", json::array({rim, blurred, hub})}};
}

json sounds(const std::string& engineClip, float pitch, float maxPitch, bool withEngine = true) {
  json children = json::array();
  children.push_back({{"name", "crash"},
                      {"components", json::array({{{"type", "AudioSource"}, {"volume", 0.9f}},
                                                  {{"type", "RandomAudio"},
                                                   {"clips", json::array({"Sounds/crash_metal_1", "Sounds/crash_metal_2"})}}})}});
  if (withEngine)
    children.push_back({{"name", "engine"},
                        {"components", json::array({{{"type", "AudioSource"}, {"clip", "Sounds/" + engineClip},
                                                     {"loop", true}, {"playOnAwake", true}, {"volume", 0.45f}},
                                                    {{"type", "EngineAudio"}, {"pitch", pitch}, {"maxPitch", maxPitch}}})}});
  return {{"name", "sounds"}, {"components", json::array()}, {"children", children}};
}

struct VehicleDef {
  std::string name;
  json vehicle;  // the Vehicle component's fields
  std::vector<json> children;
};

json assemble(const VehicleDef& d) {
  json comp = {{"type", "Vehicle"}};
  for (auto it = d.vehicle.begin(); it != d.vehicle.end(); ++it) comp[it.key()] = it.value();
  json children = json::array();
  for (const json& c : d.children) children.push_back(c);
  return {{"name", d.name}, {"components", json::array({comp})}, {"children", children}};
}

// ---- the vehicles -----------------------------------------------------------------------------

VehicleDef goKart() {
  const Color red = rgb(214, 52, 44);
  VehicleDef d{"GoKart", {{"price", 250}, {"speed", 100}, {"maxTorque", 7}, {"addDollHoldersBreakForce", 3000},
                          {"dollPoseStrength", 1}, {"engineAudio", "sounds/engine"}},
               {}};
  d.children.push_back(part("chassis", {0, 0.55f}, 160,
                            {box({0, 0}, {3.6f, 0.3f}, kDark), box({-0.6f, 0.42f}, {0.9f, 0.2f}, red),
                             box({-1.12f, 0.8f}, {0.2f, 0.9f}, red, true, 2, 14),
                             box({1.45f, 0.45f}, {0.2f, 0.5f}, kSteel, true, 1),
                             polygon({{-1.8f, -0.15f}, {1.8f, -0.15f}, {1.55f, 0.22f}, {-1.6f, 0.22f}}, red, 3)},
                            {}, "sounds/crash", 1.5f));
  d.children.push_back(part("steering", {0.72f, 1.9f}, 6,
                            {box({0.06f, -0.25f}, {0.12f, 1.5f}, kSteel, true, 1, 9),
                             box({-0.07f, 0.56f}, {0.12f, 0.7f}, kDark, true, 19, 40)},
                            {"chassis", 12000}));
  d.children.push_back(part("bumper", {2.0f, 0.5f}, 8, {box({0, 0}, {0.3f, 0.55f}, red)}, {"chassis", 14000}));
  d.children.push_back(part("engineBlock", {-1.9f, 0.95f}, 12,
                            {box({0, 0}, {0.5f, 0.5f}, kSteel), box({-0.1f, 0.36f}, {0.16f, 0.3f}, kDark)},
                            {"chassis", 16000}));
  d.children.push_back(wheel({"wheelBack", {-1.45f, 0.55f}, 0.55f, 12, 1.0f, "chassis", 60000}));
  d.children.push_back(wheel({"wheelFront", {1.45f, 0.5f}, 0.5f, 10, 1.0f, "chassis", 50000}));
  d.children.push_back(sounds("engine_car", 0.8f, 2.6f));
  return d;
}

// On foot: the catalogue's free entry; the game makes no vehicle for it.
VehicleDef none() { return {"None", {{"price", 0}}, {}}; }

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : STICKFALL_RESOURCES;
  std::filesystem::path folder = root / "VehiclesRuvo";
  std::filesystem::create_directories(folder);
  int failures = 0;
  for (const VehicleDef& d : {none(), goKart()}) {
    std::filesystem::path file = folder / (d.name + ".json");
    if (io::writeFileAtomic(file, content::pretty(assemble(d)))) std::printf("%s\n", file.string().c_str());
    else ++failures;
  }
  return failures == 0 ? 0 : 1;
}
