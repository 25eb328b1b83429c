// Writes the vehicle templates of "VehiclesRuvo/":
//   make_vehicles [resources folder]        (default: the game's resources)
//
// A vehicle stands with its wheels on y = 0 around x = 0, facing +x. Its frame ("chassis") is a
// VehiclePart without a joint; wheels hang on it by motorised hinges (their spring is the brake
// of manual mode), and its breakable parts by fixed joints that physics breaks in a crash.
// Colliders sit on the part's object or its direct children, all on the gripped-vehicle layer.
// Seats, handlebars and pegs are placed where the poses of "PosesRenewRuvo/<vehicle>/" put the
// doll's hip, hands and feet (tools/poses/), so the holders grip them.
#include <cmath>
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
constexpr int kRestLayer = 15;     // gameplay_layers::kVehicleRest: what the rider's feet rest on

constexpr Color rgb(int r, int g, int b) { return Color::rgb255(r, g, b); }
const Color kTyre = rgb(40, 40, 44);
const Color kRim = rgb(190, 194, 200);
const Color kSteel = rgb(120, 126, 136);
const Color kDark = rgb(62, 66, 74);

// Tuning shared by the vehicles; each vehicle's own numbers sit in its function.
namespace tuning {
constexpr float kTyreFriction = 3.5f;     // grip enough to reach a crash speed in a short run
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
  bool rest = false;    // a deck, peg, pedal or footrest: the rider's arms and legs meet it too
  bool hidden = false;  // a collider only (a footrest inside the drawn floor)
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
// A bar from a to b (a frame tube, a strut), `width` thick.
Shape tube(Vec2 a, Vec2 b, float width, Color c, bool collide = false, int order = 2) {
  Vec2 d = b - a;
  return box((a + b) * 0.5f, {d.length(), width}, c, collide, order, std::atan2(d.y, d.x) * engine::kRadToDeg);
}

// The same shape as a rest for the rider's feet.
Shape rest(Shape s) {
  s.rest = true;
  return s;
}
// How far a rest reaches into the lowest sole of the vehicle's poses: enough for a lasting
// contact, too little to push the foot out at the start.
constexpr float kRestBite = 0.012f;

// A footrest: a collider only, its top edge at the lowest sole of every pose of the vehicle
// (tools/poses/; `top` is just below it), so the feet stay in touch with it from the start.
Shape footrest(float left, float right, float top) {
  Shape s = rest(box({(left + right) * 0.5f, top + kRestBite - 0.05f}, {right - left, 0.1f}, kDark));
  s.hidden = true;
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
  if (!s.hidden) comps.push_back(sprite);
  if (s.collide) {
    if (s.kind == Shape::Circle)
      comps.push_back({{"type", "CircleCollider"}, {"radius", s.size.x * 0.5f}, {"friction", s.friction}});
    else
      comps.push_back({{"type", "BoxCollider"}, {"size", v2(s.size)}, {"friction", s.friction}});
  }
  json o = {{"name", name}, {"layer", s.rest ? kRestLayer : kVehicleLayer}, {"position", v3(s.at.x, s.at.y, 0)}};
  if (s.angle != 0) o["angle"] = s.angle;
  o["components"] = comps;
  return o;
}

// Shapes given in the vehicle's frame, moved into the frame of a part at `origin`.
std::vector<Shape> local(Vec2 origin, std::vector<Shape> shapes) {
  for (Shape& sh : shapes) {
    if (sh.kind == Shape::Polygon) {
      for (Vec2& p : sh.points) p = p - origin;  // a polygon's object sits on the part's origin
    } else {
      sh.at = sh.at - origin;
    }
  }
  return shapes;
}

struct Joint {
  std::string to;  // path of the body it holds on to; empty: no joint (the frame)
  float breakForce = 0;
  float breakTorque = 0;
  // Yielding parts fly on when torn off in a crash. Parts the rider grips are held rigidly, so
  // the loop through the rider's arms and hip never gives and strains.
  bool yielding = true;
};

// A part: a body at `at` (its shapes around it) with an optional fixed joint.
// A frame's centre of mass may sit lower and further forward than its shapes would put it: a
// driven vehicle then keeps its front down instead of rearing up on its own torque.
struct Frame {
  float angularDrag = 0.05f;
  bool customCentre = false;
  Vec2 centre{};  // in the part's frame
};

json part(const std::string& name, Vec2 at, float mass, const std::vector<Shape>& shapes, const Joint& joint = {},
          const std::string& crashAudio = "sounds/crash", Frame frame = {}) {
  json comps = json::array();
  json body = {{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", mass}, {"angularDrag", frame.angularDrag}};
  if (frame.customCentre) body["centerOfMass"] = v2(frame.centre);
  comps.push_back(body);
  if (!joint.to.empty())
    // Yielding: a part torn off in a crash flies on instead of stopping with the frame.
    comps.push_back({{"type", "FixedJoint"},
                     {"connectedBody", joint.to},
                     {"breakForce", joint.breakForce},
                     {"breakTorque", joint.breakTorque > 0 ? joint.breakTorque : joint.breakForce},
                     {"yielding", joint.yielding}});
  comps.push_back({{"type", "VehiclePart"}, {"crashAudio", crashAudio}});
  comps.push_back({{"type", "ReplayElement2D"}, {"recordSpriteColor", false}});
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
  // The recorded spin blurs the wheel in playback as it did in the run.
  comps.push_back({{"type", "VehicleWheelReplayElement"}, {"recordSpriteColor", false}});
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
  // The engine's sound follows its recorded values in a replay.
  return {{"name", d.name}, {"components", json::array({comp, {{"type", "VehicleReplayElement"}}})},
          {"children", children}};
}

// ---- the vehicles -----------------------------------------------------------------------------

VehicleDef goKart() {
  const Color red = rgb(214, 52, 44);
  VehicleDef d{"GoKart", {{"price", 250}, {"speed", 100}, {"maxTorque", 9}, {"addDollHoldersBreakForce", 6000},
                          {"dollPoseStrength", 1}, {"engineAudio", "sounds/engine"}},
               {}};
  // The pedal plate sits between the seat and the front wheel, clear of the wheel: a sole on a
  // wheel would grip the spinning wheel.
  d.children.push_back(part("chassis", {0, 0.55f}, 160,
                            {box({0.2f, 0}, {4.2f, 0.3f}, kDark), box({-0.6f, 0.42f}, {0.9f, 0.2f}, red),
                             box({-1.12f, 0.8f}, {0.2f, 0.9f}, red, true, 2, 14),
                             box({1.45f, 0.45f}, {0.2f, 0.5f}, kSteel, true, 1),
                             polygon({{-1.8f, -0.15f}, {2.2f, -0.15f}, {1.95f, 0.22f}, {-1.6f, 0.22f}}, red, 3),
                             footrest(0.8f, 1.3f, 0.865f - 0.55f)},
                            {}, "sounds/crash", {1.5f, true, {0.5f, -0.35f}}));
  d.children.push_back(part("steering", {0.72f, 1.9f}, 6,
                            {box({0.06f, -0.25f}, {0.12f, 1.5f}, kSteel, true, 1, 9),
                             box({-0.07f, 0.56f}, {0.12f, 0.7f}, kDark, true, 19, 40)},
                            {"chassis", 30000, 0, false}));
  d.children.push_back(part("bumper", {2.45f, 0.5f}, 6, {box({0, 0}, {0.3f, 0.55f}, red)}, {"chassis", 14000}));
  d.children.push_back(part("engineBlock", {-1.9f, 0.95f}, 8,
                            {box({0, 0}, {0.5f, 0.5f}, kSteel), box({-0.1f, 0.36f}, {0.16f, 0.3f}, kDark)},
                            {"chassis", 16000}));
  d.children.push_back(wheel({"wheelBack", {-1.45f, 0.55f}, 0.55f, 12, 1.0f, "chassis", 27000}));
  d.children.push_back(wheel({"wheelFront", {1.9f, 0.45f}, 0.45f, 10, 1.0f, "chassis", 25000}));
  d.children.push_back(sounds("engine_car", 0.8f, 2.6f));
  return d;
}


// The shared part of every vehicle component: price, motor speed and torque, grip strength. The
// grip must outlast the launch (its pull peaks at about 600 on the scooter, 3900 on the motorbike)
// and give way when the vehicle stops dead against a wall or lands hard; on the heavier carts a
// weaker grip only yields and slides, so they keep the strong one.
json vehicleFields(int price, int speed, int maxTorque, int holders, float poseStrength) {
  return {{"price", price}, {"speed", speed}, {"maxTorque", maxTorque}, {"addDollHoldersBreakForce", holders},
          {"dollPoseStrength", poseStrength}, {"engineAudio", "sounds/engine"}};
}

VehicleDef bicycle() {
  const Color blue = rgb(40, 120, 210);
  VehicleDef d{"Bicycle", vehicleFields(600, 100, 6, 6000, 1), {}};
  const Vec2 frameAt{0, 1.3f};
  const Vec2 rear{-1.3f, 0.7f}, front{1.5f, 0.7f}, crank{0.3f, 0.85f}, seat{-0.45f, 2.05f}, head{1.25f, 1.9f};
  d.children.push_back(part(
      "frame", frameAt, 160,
      local(frameAt, {box({-0.52f, 2.125f}, {0.75f, 0.15f}, kDark, true, 3),
                      tube(seat, crank, 0.12f, blue, true), tube(seat + Vec2{0.05f, -0.05f}, head, 0.12f, blue),
                      tube(crank, head, 0.13f, blue, true), tube(crank, rear, 0.1f, blue), tube(rear, seat, 0.1f, blue),
                      tube(head, front, 0.11f, kSteel), tube(head, {1.2f, 2.65f}, 0.1f, kSteel),
                      circle(crank, 0.34f, kSteel, false, 4), tube(crank, {-0.05f, 0.69f}, 0.07f, kDark, false, 4),
                      tube(crank, {0.85f, 1.05f}, 0.07f, kDark, false, 4),
                      rest(box({-0.05f, 0.627f}, {0.32f, 0.08f}, kDark, true, 4)),
                      rest(box({0.85f, 1.027f}, {0.32f, 0.08f}, kDark, true, 4))}),
      {}, "sounds/crash", {3.0f, true, {0.5f, -0.95f}}));
  d.children.push_back(part("handlebar", {1.19f, 2.75f}, 3,
                            local({1.19f, 2.75f}, {tube({1.05f, 2.55f}, {1.3f, 2.95f}, 0.14f, kDark, true, 19)}),
                            {"frame", 30000, 0, false}));
  d.children.push_back(part("basket", {1.85f, 2.0f}, 3,
                            local({1.85f, 2.0f}, {box({1.85f, 2.0f}, {0.55f, 0.4f}, rgb(196, 150, 90), true, 5)}),
                            {"frame", 7000}));
  d.children.push_back(part("fender", {-1.3f, 1.55f}, 2,
                            local({-1.3f, 1.55f}, {tube({-1.95f, 1.2f}, {-0.75f, 1.5f}, 0.09f, blue, true, 8)}),
                            {"frame", 6000}));
  d.children.push_back(wheel({"wheelBack", rear, 0.7f, 6, 1.0f, "frame", 25000}));
  d.children.push_back(wheel({"wheelFront", front, 0.7f, 5, 0.4f, "frame", 25000}));
  d.children.push_back(sounds("engine_bike", 1.0f, 3.0f));
  return d;
}

VehicleDef scooter() {
  const Color green = rgb(60, 185, 110);
  VehicleDef d{"Scooter", vehicleFields(1200, 180, 2, 5000, 1.2f), {}};
  const Vec2 deckAt{0, 0.4f};
  d.children.push_back(part("deck", deckAt, 140,
                            local(deckAt, {rest(box({-0.2f, 0.39f}, {2.2f, 0.15f}, kDark, true, 3)),
                                           polygon({{-1.3f, 0.33f}, {0.9f, 0.33f}, {1.1f, 0.45f}, {-1.4f, 0.45f}}, green, 4),
                                           tube({-1.3f, 0.4f}, {-1.55f, 0.55f}, 0.1f, green)}),
                            {}, "sounds/crash", {3.0f, true, {0.6f, -0.3f}}));
  d.children.push_back(part("column", {1.2f, 1.8f}, 6,
                            local({1.2f, 1.8f}, {tube({1.3f, 0.3f}, {1.2f, 3.35f}, 0.12f, kSteel, true, 2),
                                                 tube({1.05f, 3.3f}, {1.35f, 3.42f}, 0.14f, kDark, true, 19),
                                                 box({1.26f, 1.4f}, {0.3f, 0.5f}, green, false, 3)}),
                            {"deck", 40000, 0, false}));
  d.children.push_back(part("light", {1.45f, 2.6f}, 1,
                            local({1.45f, 2.6f}, {circle({1.45f, 2.6f}, 0.22f, rgb(255, 230, 120), true, 4)}),
                            {"column", 3000}));
  d.children.push_back(wheel({"wheelBack", {-1.35f, 0.3f}, 0.3f, 3, 1.0f, "deck", 25000}));
  d.children.push_back(wheel({"wheelFront", {1.3f, 0.3f}, 0.3f, 3, 0.6f, "column", 25000}));
  d.children.push_back(sounds("engine_bike", 1.3f, 3.4f));
  return d;
}

VehicleDef motorbike() {
  const Color orange = rgb(240, 130, 30);
  VehicleDef d{"Motorbike", vehicleFields(2500, 100, 7, 5000, 1.2f), {}};
  const Vec2 frameAt{0, 1.1f};
  const Vec2 rear{-1.45f, 0.65f}, front{1.55f, 0.65f};
  // The tank's flank under the near thigh: the leg lies on it while the rider grips, so the
  // rider keeps touching the bike when the feet skip on the pegs.
  Shape thighRest = rest(box({-0.208f, 1.552f}, {0.5f, 0.1f}, kDark, true, 4, -28));
  thighRest.hidden = true;
  d.children.push_back(part(
      "frame", frameAt, 220,
      local(frameAt, {box({-0.7f, 1.72f}, {1.2f, 0.22f}, kDark, true, 3),
                      polygon({{-0.2f, 1.85f}, {0.9f, 1.85f}, {1.05f, 1.55f}, {0.6f, 1.2f}, {-0.1f, 1.3f}}, orange, 4),
                      box({0.2f, 0.95f}, {0.9f, 0.55f}, kSteel, true, 2), tube({-0.2f, 1.1f}, rear, 0.16f, kDark, true),
                      tube({1.0f, 1.9f}, front, 0.14f, kSteel), rest(box({-0.16f, 0.487f}, {0.36f, 0.08f}, kDark, true, 4)),
                      thighRest}),
      {}, "sounds/crash", {3.0f, true, {0.8f, -0.8f}}));
  d.children.push_back(part("handlebar", {1.12f, 2.1f}, 4,
                            local({1.12f, 2.1f}, {tube({0.95f, 1.95f}, {1.25f, 2.2f}, 0.14f, kDark, true, 19),
                                                  tube({1.0f, 1.85f}, {1.12f, 2.1f}, 0.1f, kSteel, false, 18)}),
                            {"frame", 30000, 0, false}));
  d.children.push_back(part("fairing", {1.35f, 1.85f}, 6,
                            local({1.35f, 1.85f}, {polygon({{1.15f, 1.55f}, {1.6f, 1.6f}, {1.55f, 2.25f}, {1.2f, 2.1f}},
                                                           orange, 5),
                                                   box({1.38f, 1.82f}, {0.3f, 0.45f}, orange, true, 5)}),
                            {"frame", 14000}));
  d.children.push_back(part("exhaust", {-0.9f, 0.75f}, 5,
                            local({-0.9f, 0.75f}, {tube({-0.3f, 0.7f}, {-1.6f, 0.9f}, 0.16f, kSteel, true, 5)}),
                            {"frame", 12000}));
  d.children.push_back(part("tail", {-1.45f, 1.75f}, 4,
                            local({-1.45f, 1.75f}, {polygon({{-1.3f, 1.6f}, {-1.9f, 1.9f}, {-1.95f, 1.7f}, {-1.3f, 1.5f}},
                                                           orange, 4),
                                                   box({-1.6f, 1.68f}, {0.5f, 0.15f}, orange, true, 4)}),
                            {"frame", 9000}));
  d.children.push_back(wheel({"wheelBack", rear, 0.65f, 12, 1.0f, "frame", 31000}));
  d.children.push_back(wheel({"wheelFront", front, 0.65f, 10, 0.3f, "frame", 27000}));
  d.children.push_back(sounds("engine_bike", 0.9f, 3.0f));
  return d;
}

VehicleDef buggy() {
  const Color yellow = rgb(245, 196, 40);
  VehicleDef d{"Buggy", vehicleFields(4500, 100, 8, 6000, 1.3f), {}};
  const Vec2 frameAt{0, 0.9f};
  const Vec2 rear{-1.95f, 0.7f}, front{2.25f, 0.7f};
  d.children.push_back(part(
      "chassis", frameAt, 260,
      local(frameAt, {box({0.1f, 0.75f}, {4.6f, 0.3f}, kDark, true, 2),
                      box({-0.78f, 1.15f}, {1.0f, 0.25f}, kDark, true, 3),
                      box({-1.35f, 1.6f}, {0.22f, 1.1f}, kDark, true, 3, 10),
                      // The toe box under the dash: a lid just over the toes and a stop just
                      // ahead of them. A rest, so it holds the feet from the first step of a
                      // crash: when the buggy stops dead, the rider is thrown on over the dash and
                      // now and then a foot caught in the box stays behind.
                      rest(box({0.85f, 1.23f}, {0.7f, 0.08f}, kSteel, true, 2)),
                      rest(box({0.8575f, 1.045f}, {0.185f, 0.29f}, kSteel, true, 2)),
                      tube({-1.45f, 1.0f}, {-0.9f, 3.6f}, 0.12f, kSteel), tube({-0.9f, 3.6f}, {0.9f, 3.5f}, 0.12f, kSteel),
                      tube({0.9f, 3.5f}, {1.7f, 1.1f}, 0.12f, kSteel),
                      polygon({{-2.45f, 0.6f}, {2.65f, 0.6f}, {2.4f, 1.25f}, {1.3f, 1.35f}, {-1.4f, 1.3f}, {-2.35f, 1.2f}},
                              yellow, 21),
                      footrest(0.25f, 0.8f, 0.915f),
                      // A low guard ahead of the front wheel: the frame meets a low wall instead of
                      // climbing it.
                      box({2.95f, 0.45f}, {0.2f, 0.5f}, kSteel, true, 22)}),
      {}, "sounds/crash", {1.5f, true, {0.6f, -0.5f}}));
  d.children.push_back(part("steering", {0.46f, 2.2f}, 5,
                            local({0.46f, 2.2f}, {tube({1.1f, 1.3f}, {0.5f, 2.75f}, 0.11f, kSteel, true, 1),
                                                  tube({0.38f, 2.5f}, {0.62f, 3.05f}, 0.12f, kDark, true, 19)}),
                            {"chassis", 30000, 0, false}));
  d.children.push_back(part("bumper", {2.85f, 0.8f}, 10, local({2.85f, 0.8f}, {box({2.85f, 0.8f}, {0.3f, 0.6f}, kDark, true, 22)}),
                            {"chassis", 20000}));
  d.children.push_back(part("spoiler", {-2.55f, 2.0f}, 6,
                            local({-2.55f, 2.0f}, {box({-2.55f, 2.2f}, {0.9f, 0.14f}, rgb(200, 40, 40), true, 20),
                                                   tube({-2.35f, 1.3f}, {-2.45f, 2.15f}, 0.09f, kDark, false, 19)}),
                            {"chassis", 9000}));
  d.children.push_back(part("hood", {1.9f, 1.4f}, 8,
                            local({1.9f, 1.4f}, {tube({1.35f, 1.45f}, {2.5f, 1.3f}, 0.16f, yellow, true, 22)}),
                            {"chassis", 14000}));
  d.children.push_back(wheel({"wheelBack", rear, 0.7f, 16, 1.0f, "chassis", 40000}));
  d.children.push_back(wheel({"wheelFront", front, 0.7f, 14, 1.0f, "chassis", 40000}));
  d.children.push_back(sounds("engine_car", 0.8f, 2.8f));
  return d;
}

VehicleDef pickup() {
  const Color teal = rgb(36, 150, 160);
  VehicleDef d{"Pickup", vehicleFields(8000, 100, 9, 7000, 1.4f), {}};
  const Vec2 frameAt{0, 1.2f};
  const Vec2 rear{-2.4f, 0.75f}, front{2.25f, 0.75f};
  d.children.push_back(part(
      "chassis", frameAt, 380,
      local(frameAt, {box({-0.05f, 1.05f}, {5.6f, 0.35f}, kDark, true, 2),
                      box({-0.88f, 1.65f}, {0.95f, 0.25f}, kDark, true, 3),
                      box({-1.45f, 2.1f}, {0.2f, 1.3f}, kDark, true, 3, 8),
                      box({0.55f, 1.45f}, {0.22f, 0.55f}, kSteel, true, 2),
                      polygon({{-1.55f, 1.2f}, {1.6f, 1.2f}, {1.0f, 3.9f}, {-1.5f, 4.0f}}, teal, 1),
                      polygon({{1.3f, 2.1f}, {0.95f, 3.6f}, {-0.1f, 3.65f}, {-0.1f, 2.1f}}, rgb(180, 220, 235), 21),
                      box({-1.5f, 4.02f}, {0.2f, 0.2f}, teal, false, 21), box({-0.3f, 3.95f}, {2.6f, 0.15f}, teal, false, 21),
                      polygon({{1.6f, 1.2f}, {3.05f, 1.2f}, {3.0f, 2.0f}, {1.4f, 2.1f}}, teal, 21),
                      // A bull bar down to the wheel hubs: the frame meets what the wheels meet.
                      box({3.05f, 0.75f}, {0.22f, 0.9f}, kSteel, true, 22), footrest(0.22f, 0.76f, 0.915f)}),
      {}, "sounds/crash", {1.5f, true, {0.5f, -0.7f}}));
  d.children.push_back(part("steering", {0.4f, 2.8f}, 6,
                            local({0.4f, 2.8f}, {tube({0.95f, 1.9f}, {0.42f, 3.2f}, 0.11f, kSteel, true, 1),
                                                 tube({0.25f, 3.0f}, {0.55f, 3.5f}, 0.12f, kDark, true, 19)}),
                            {"chassis", 30000, 0, false}));
  d.children.push_back(part("tailgate", {-3.05f, 2.05f}, 14,
                            local({-3.05f, 2.05f}, {box({-3.05f, 2.05f}, {0.16f, 1.0f}, teal, true, 20)}), {"chassis", 22000}));
  d.children.push_back(part("bedSide", {-2.25f, 2.5f}, 10,
                            local({-2.25f, 2.5f}, {box({-2.25f, 2.5f}, {1.45f, 0.14f}, teal, true, 20)}), {"chassis", 15000}));
  d.children.push_back(part("bumper", {3.3f, 1.35f}, 12,
                            local({3.3f, 1.35f}, {box({3.3f, 1.35f}, {0.25f, 0.45f}, kSteel, true, 22)}), {"chassis", 24000}));
  d.children.push_back(part("mirror", {1.35f, 3.0f}, 2,
                            local({1.35f, 3.0f}, {box({1.42f, 3.0f}, {0.2f, 0.3f}, kDark, true, 22)}), {"chassis", 4000}));
  d.children.push_back(part("crate", {-2.3f, 2.95f}, 8,
                            local({-2.3f, 2.95f}, {box({-2.3f, 2.95f}, {0.8f, 0.75f}, rgb(190, 140, 80), true, 19)}),
                            {"chassis", 6000}));
  d.children.push_back(wheel({"wheelBack", rear, 0.75f, 20, 1.0f, "chassis", 54000}));
  d.children.push_back(wheel({"wheelFront", front, 0.75f, 18, 1.0f, "chassis", 54000}));
  d.children.push_back(sounds("engine_car", 0.6f, 2.4f));
  return d;
}

// A rocket sled: a rocket that pushes it every physics step, so it builds up speed over the whole
// run-up instead of leaping off the line (a sudden launch tears the rider off the seat); the rear
// wheel's small motor only helps it away. Its joint holds through ramps and landings and gives in
// a crash, and a rocket torn off is spent: the wreck does not fly on by itself.
VehicleDef rocketSled() {
  const Color silver = rgb(200, 205, 215);
  VehicleDef d{"RocketSled", vehicleFields(12000, 100, 2, 4000, 1.5f), {}};
  d.vehicle.erase("engineAudio");
  d.vehicle["moveBody"] = "rocket";
  d.vehicle["moveBodyForce"] = json::array({4000, 0});
  d.vehicle["moveBodyAudio"] = "sounds/engine";
  const Vec2 frameAt{0, 0.75f};
  // The handlebar is drawn on the frame and has no collider of its own: the hands grip the frame,
  // and in a crash the rider flies on over the nose instead of stopping against the bar.
  d.children.push_back(part("frame", frameAt, 120,
                            local(frameAt, {box({0.1f, 0.75f}, {3.8f, 0.25f}, kDark, true, 2),
                                            box({-0.62f, 0.92f}, {0.9f, 0.16f}, rgb(200, 40, 40), true, 3),
                                            tube({-1.2f, 0.9f}, {-1.35f, 1.9f}, 0.14f, silver, true, 3),
                                            box({1.5f, 1.15f}, {0.2f, 0.5f}, kSteel, false, 1),
                                            tube({-0.2f, 0.85f}, {0.45f, 2.35f}, 0.09f, kSteel, false, 1),
                                            tube({0.3f, 2.25f}, {0.7f, 2.5f}, 0.12f, kDark, false, 19),
                                            polygon({{-1.8f, 0.6f}, {2.0f, 0.6f}, {2.4f, 0.95f}, {-1.7f, 0.95f}}, silver, 4),
                                            footrest(1.12f, 1.6f, 0.925f),
                                            // A low board ahead of the feet: in a crash it stops the
                                            // lower foot, and the leg takes the rider's weight.
                                            rest(box({1.67f, 1.07f}, {0.12f, 0.27f}, kDark, true, 4)),
                                            // Low ahead of the front wheel, like the buggy's guard.
                                            box({2.1f, 0.45f}, {0.2f, 0.5f}, kSteel, true, 22)}),
                            {}, "sounds/crash", {1.5f, true, {0.4f, -0.4f}}));
  // Low, in line with the loaded sled's centre of mass: a push above it would flip the sled.
  json rocket = part("rocket", {-2.35f, 0.65f}, 20,
                      local({-2.35f, 0.65f}, {box({-2.3f, 0.65f}, {1.3f, 0.55f}, rgb(225, 60, 50), true, 4),
                                              polygon({{-1.65f, 0.4f}, {-1.3f, 0.65f}, {-1.65f, 0.9f}}, silver, 5),
                                              polygon({{-2.95f, 0.45f}, {-3.3f, 0.25f}, {-3.3f, 1.05f}, {-2.95f, 0.85f}},
                                                      rgb(255, 170, 40), 5)}),
                      {"frame", 50000});
  // Its flame while the sled runs; the first part torn off puts it out.
  rocket["children"].push_back(
      {{"name", "exhaust"}, {"active", false}, {"position", v3(-0.95f, 0, 0)}, {"angle", 90},
       {"components", json::array({{{"type", "ParticleEmitter"}, {"loop", true}, {"burstCount", 0},
                                    {"rateOverTime", 150}, {"maxParticles", 200},
                                    {"startLifetime", json::array({0.1f, 0.25f})}, {"startSpeed", json::array({5, 9})},
                                    {"startSize", json::array({0.3f, 0.5f})}, {"startColor", "#FFE066F0"},
                                    {"startColor2", "#FF8A24F0"}, {"endColor", "#8A8A8A00"}, {"endSizeFactor", 1.8f},
                                    {"shape", "cone"}, {"coneAngle", 8}, {"radius", 0.16f}, {"worldSpace", false},
                                    {"look", "circle"}, {"sortingOrder", 3}}})}});
  d.children.push_back(rocket);
  d.vehicle["fxVehicle"] = "rocket/exhaust";
  d.children.push_back(part("nose", {2.35f, 0.8f}, 6,
                            local({2.35f, 0.8f}, {polygon({{2.1f, 0.6f}, {2.75f, 0.65f}, {2.1f, 1.0f}}, rgb(225, 60, 50), 5),
                                                  box({2.3f, 0.8f}, {0.4f, 0.3f}, rgb(225, 60, 50), true, 5)}),
                            {"frame", 15000}));
  d.children.push_back(wheel({"wheelBack", {-1.3f, 0.35f}, 0.35f, 5, 1.0f, "frame", 45000, kDark}));
  d.children.push_back(wheel({"wheelFront", {1.6f, 0.35f}, 0.35f, 5, 0.0f, "frame", 45000, kDark}));
  // The rocket's roar follows the sled's speed.
  d.children.push_back(sounds("engine_rocket", 0.8f, 1.4f));
  return d;
}

// A skimming drone: a thruster under its deck pushes it forward over the ground on free rollers;
// the rider sits on its deck holding the handles. It has no driven wheels: its sound is the
// thruster's.
VehicleDef drone() {
  const Color body = rgb(70, 74, 84);
  VehicleDef d{"Drone", {{"price", 20000}, {"speed", 100}, {"maxTorque", 0}, {"addDollHoldersBreakForce", 6000},
                         {"dollPoseStrength", 1.0f}, {"moveBody", "thruster"}, {"moveBodyForce", json::array({1400, 0})},
                         {"moveBodyAudio", "sounds/engine"}},
               {}};
  const Vec2 hullAt{0, 0.75f};
  d.children.push_back(part("hull", hullAt, 40,
                            local(hullAt, {box({0, 0.75f}, {3.0f, 0.3f}, body, true, 3),
                                           box({-0.6f, 0.97f}, {0.9f, 0.2f}, kDark, true, 3),
                                           box({1.45f, 1.0f}, {0.2f, 0.4f}, kSteel, true, 2),
                                           tube({-1.3f, 0.85f}, {-1.9f, 1.35f}, 0.1f, kSteel),
                                           tube({1.3f, 0.85f}, {1.9f, 1.35f}, 0.1f, kSteel),
                                           box({-1.9f, 1.42f}, {1.2f, 0.06f}, rgb(220, 220, 230), false, 4),
                                           box({1.9f, 1.42f}, {1.2f, 0.06f}, rgb(220, 220, 230), false, 4),
                                           tube({1.0f, 0.9f}, {0.72f, 2.3f}, 0.1f, kSteel, false, 2),
                                           tube({-1.4f, 0.7f}, {-2.3f, 0.25f}, 0.08f, kSteel, false, 2),
                                           tube({1.4f, 0.7f}, {2.3f, 0.25f}, 0.08f, kSteel, false, 2),
                                           circle({1.3f, 0.75f}, 0.2f, rgb(255, 80, 80), false, 5),
                                           footrest(1.08f, 1.58f, 0.865f)}),
                            {}, "sounds/crash", {5.0f, true, {0.2f, -0.55f}}));
  d.children.push_back(part("handles", {0.65f, 2.46f}, 3,
                            local({0.65f, 2.46f}, {box({0.65f, 2.46f}, {0.12f, 0.7f}, kDark, true, 19, 40)}),
                            {"hull", 30000, 0, false}));
  // The thruster sits low, under the deck: pushing high up would rear the drone over backwards.
  d.children.push_back(part("thruster", {0, 0.5f}, 8,
                            local({0, 0.5f}, {box({0, 0.5f}, {0.9f, 0.22f}, rgb(240, 200, 60), true, 4),
                                              polygon({{-0.45f, 0.42f}, {-0.75f, 0.32f}, {-0.75f, 0.68f}, {-0.45f, 0.58f}},
                                                      rgb(255, 150, 40), 4)}),
                            {"hull", 400000}));
  d.children.push_back(part("rotorL", {-1.9f, 1.5f}, 2,
                            local({-1.9f, 1.5f}, {circle({-1.9f, 1.5f}, 0.26f, body, true, 5)}), {"hull", 5000}));
  d.children.push_back(part("rotorR", {1.9f, 1.5f}, 2,
                            local({1.9f, 1.5f}, {circle({1.9f, 1.5f}, 0.26f, body, true, 5)}), {"hull", 5000}));
  // Rollers big enough to turn at a crash speed (a body turns at most 314 rad/s).
  d.children.push_back(wheel({"rollerBack", {-2.3f, 0.32f}, 0.32f, 2, 0.0f, "hull", 25000, kDark}));
  d.children.push_back(wheel({"rollerFront", {2.3f, 0.32f}, 0.32f, 2, 0.0f, "hull", 25000, kDark}));
  d.children.push_back(sounds("engine_drone", 0.9f, 2.2f));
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
  for (const VehicleDef& d : {none(), goKart(), bicycle(), scooter(), motorbike(), buggy(), pickup(), rocketSled(), drone()}) {
    std::filesystem::path file = folder / (d.name + ".json");
    if (io::writeFileAtomic(file, content::pretty(assemble(d)))) std::printf("%s\n", file.string().c_str());
    else ++failures;
  }
  return failures == 0 ? 0 : 1;
}
