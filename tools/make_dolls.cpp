// Writes the doll templates of "DollsRuvo/" from one shared skeleton and a table of looks:
//   make_dolls [resources folder]        (default: the game's resources)
//
// Every doll has the same 14 limbs, joint places, limits, masses and break forces, so the poses
// of "PosesRenewRuvo/" fit every doll; dolls differ in colours, face, head variant (Doll1 to
// Doll3: a short, long or very long neck with a bigger head), small props on the head, damage
// multipliers and price. The template pose stands upright facing +x with the root at the hip;
// every limb's origin is its joint with its parent, so a limb's angle bends it at that joint.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math.h"
#include "io/atomic_file.h"
#include "content/json_writer.h"

using json = content::Json;
using content::num;
using content::v2;
using content::v3;
using engine::Color;
using engine::Vec2;

namespace {

// ---- the skeleton ---------------------------------------------------------------------------

enum class Side { Mid, Back, Front };

struct LimbDef {
  const char* name;
  const char* parent;  // nullptr for spine1
  Vec2 joint;          // the limb's origin in the root's frame, standing
  Vec2 size;           // collider box (full width and height)
  Vec2 offset;         // collider centre from the origin
  float mass;
  const char* desc;
  float minAngle, maxAngle;  // hinge limits, degrees
  float breakForce;          // template value (the limb lowers it to 85 %)
  float relaxSpring, relaxDamper;
  Side side;
};

// Heights: hip at 0, feet at -2, shoulders at 1.58, head centre from 2.075 up.
constexpr LimbDef kLimbs[] = {
    {"spine1", nullptr, {0, 0}, {0.5f, 0.62f}, {0, 0.19f}, 3.5f, "Spine", 0, 0, 0, 0, 0, Side::Mid},
    {"spine2", "spine1", {0, 0.45f}, {0.48f, 0.56f}, {0, 0.25f}, 2.5f, "Spine", -35, 15, 100000, 60, 3, Side::Mid},
    {"spine3", "spine2", {0, 0.95f}, {0.56f, 0.78f}, {0, 0.36f}, 3.5f, "Spine", -35, 15, 100000, 60, 3, Side::Mid},
    {"armLU", "spine3", {0, 1.58f}, {0.2f, 0.8f}, {0, -0.36f}, 0.8f, "Arm", -80, 175, 32000, 8, 0.5f, Side::Back},
    {"armLL", "armLU", {0, 0.86f}, {0.18f, 0.78f}, {0, -0.35f}, 0.6f, "Arm", -5, 150, 27000, 6, 0.4f, Side::Back},
    {"armRU", "spine3", {0, 1.58f}, {0.2f, 0.8f}, {0, -0.36f}, 0.8f, "Arm", -80, 175, 32000, 8, 0.5f, Side::Front},
    {"armRL", "armRU", {0, 0.86f}, {0.18f, 0.78f}, {0, -0.35f}, 0.6f, "Arm", -5, 150, 27000, 6, 0.4f, Side::Front},
    {"head", "spine3", {0, 1.72f}, {0, 0}, {0, 0}, 1.5f, "Head", -40, 30, 60000, 20, 1, Side::Mid},
    {"legLU", "spine1", {0, -0.02f}, {0.27f, 0.99f}, {0, -0.47f}, 1.8f, "Leg", -40, 140, 60000, 15, 1, Side::Back},
    {"legLL", "legLU", {0, -0.97f}, {0.23f, 0.93f}, {0, -0.44f}, 1.2f, "Leg", -150, 2, 27000, 12, 0.8f, Side::Back},
    {"footL", "legLL", {0, -1.85f}, {0.44f, 0.16f}, {0.12f, -0.08f}, 0.4f, "Leg", -30, 40, 14000, 4, 0.3f, Side::Back},
    {"legRU", "spine1", {0, -0.02f}, {0.27f, 0.99f}, {0, -0.47f}, 1.8f, "Leg", -40, 140, 60000, 15, 1, Side::Front},
    {"legRL", "legRU", {0, -0.97f}, {0.23f, 0.93f}, {0, -0.44f}, 1.2f, "Leg", -150, 2, 27000, 12, 0.8f, Side::Front},
    {"footR", "legRL", {0, -1.85f}, {0.44f, 0.16f}, {0.12f, -0.08f}, 0.4f, "Leg", -30, 40, 14000, 4, 0.3f, Side::Front},
};

// Hinges break by force; their torque limit is only there for the rare lever that wrenches a
// joint apart without pulling it. The arms, lower legs and feet give way in a hard crash into a
// wall or a hazard (a torn limb in a few of every ten on the heavy vehicles), far above what the
// grip passes on to them while riding.
constexpr float kBreakTorqueFactor = 0.5f;

// The three head variants: centre height above the hip and head radius.
struct HeadVariant {
  const char* name;
  float centreY;
  float radius;
};
constexpr HeadVariant kHeads[] = {{"Doll1", 2.075f, 0.34f}, {"Doll2", 2.3f, 0.46f}, {"Doll3", 2.6f, 0.58f}};
constexpr float kHeadX = 0.05f;
constexpr float kHeadZ = -0.01f;

// Layers (gameplay_layers.h).
constexpr int kDollBody = 9;
constexpr int kDollOther = 10;

// ---- looks ----------------------------------------------------------------------------------

enum class Hat { None, Helmet, Cap, Antenna, Band };

struct Look {
  const char* name;
  int price;
  int head;  // index into kHeads
  Color body, limbs, skin, eye;
  Hat hat;
  Color hatColor;
  float headMultiplier, bodyMultiplier, limbMultiplier;
  float bloodStrength;
  bool stripes;  // crash-test marks on the body
};

constexpr Color rgb(int r, int g, int b) { return Color::rgb255(r, g, b); }

const Look kLooks[] = {
    {"Stickman", 0, 0, rgb(70, 78, 92), rgb(70, 78, 92), rgb(245, 245, 240), rgb(30, 30, 34), Hat::None, {}, 1, 1, 1, 1,
     false},
    {"Rookie", 500, 0, rgb(52, 120, 200), rgb(44, 62, 90), rgb(255, 214, 170), rgb(40, 30, 30), Hat::Cap,
     rgb(220, 60, 50), 1, 1, 1, 1, false},
    {"Wirior", 2000, 0, rgb(150, 60, 50), rgb(110, 90, 70), rgb(235, 190, 150), rgb(30, 20, 20), Hat::Helmet,
     rgb(170, 170, 180), 0.8f, 1, 1.1f, 1, false},
    {"Bighead", 5000, 1, rgb(90, 170, 90), rgb(60, 110, 60), rgb(255, 220, 180), rgb(20, 40, 20), Hat::Band,
     rgb(250, 210, 60), 1.3f, 1, 1, 1.2f, false},
    {"CrashDummy", 10000, 1, rgb(240, 200, 40), rgb(230, 190, 40), rgb(245, 210, 60), rgb(20, 20, 20), Hat::None, {},
     1.2f, 1.2f, 1.2f, 0.5f, true},
    {"Noodle", 18000, 2, rgb(170, 90, 200), rgb(120, 70, 150), rgb(200, 235, 255), rgb(40, 20, 60), Hat::Antenna,
     rgb(240, 90, 150), 1.5f, 1.3f, 1.3f, 1.5f, false},
};

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

json color(Color c) { return content::hex(c); }

// Sorting orders: the far arm and leg behind the body, the near ones in front; each bone one
// above its limb.
int order(const LimbDef& l) {
  std::string n = l.name;
  if (l.side == Side::Back) return n.rfind("arm", 0) == 0 ? 8 : 10;
  if (l.side == Side::Front) return n.rfind("arm", 0) == 0 ? 18 : 16;
  if (n == "head") return 14;
  return 12;
}

// Draw depth: the far limbs behind, the near ones in front; the head where SetHead puts it.
float worldZ(const LimbDef& l) {
  if (std::string(l.name) == "head") return kHeadZ;
  return l.side == Side::Back ? 0.05f : (l.side == Side::Front ? -0.05f : 0.0f);
}

json capsuleSprite(Vec2 size, Vec2 offset, Color c, int sortingOrder, const char* shape = "capsule") {
  Vec2 pivot{0.5f - offset.x / size.x, 0.5f - offset.y / size.y};
  return {{"type", "SpriteRenderer"}, {"shape", shape},          {"size", v2(size)},
          {"pivot", v2(pivot)},       {"color", color(c)},       {"sortingOrder", sortingOrder}};
}

json child(const std::string& name, Vec2 at, float z, json components, json children = json::array()) {
  json o = {{"name", name}, {"position", v3(at.x, at.y, z)}, {"components", std::move(components)}};
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

json headDecor(const Look& look, const HeadVariant& head, int sortingOrder) {
  json parts = json::array();
  float r = head.radius;
  parts.push_back(child("eye", {r * 0.45f, r * 0.18f}, 0,
                        json::array({{{"type", "SpriteRenderer"}, {"shape", "circle"}, {"size", v2({r * 0.26f, r * 0.26f})},
                                      {"color", color(look.eye)}, {"outline", false}, {"sortingOrder", sortingOrder + 2}}})));
  parts.push_back(child("mouth", {r * 0.5f, -r * 0.38f}, 0,
                        json::array({{{"type", "SpriteRenderer"}, {"shape", "capsule"}, {"size", v2({r * 0.34f, r * 0.09f})},
                                      {"color", color(shade(look.skin, 0.55f))}, {"outline", false},
                                      {"sortingOrder", sortingOrder + 2}}})));
  auto decor = [&](const char* name, Vec2 at, json sprite) {
    sprite["sortingOrder"] = sortingOrder + 3;
    parts.push_back(child(name, at, 0, json::array({sprite})));
  };
  switch (look.hat) {
    case Hat::None:
      break;
    case Hat::Helmet:
      decor("helmet", {0, r * 0.25f},
            {{"type", "SpriteRenderer"}, {"shape", "polygon"}, {"color", color(look.hatColor)},
             {"points", json::array({v2({-r * 1.08f, 0}), v2({-r * 0.9f, r * 0.62f}), v2({-r * 0.35f, r * 0.98f}),
                                     v2({r * 0.35f, r * 0.98f}), v2({r * 0.9f, r * 0.62f}), v2({r * 1.08f, 0}),
                                     v2({r * 0.55f, -r * 0.05f}), v2({r * 0.55f, r * 0.2f}), v2({-r * 0.2f, r * 0.2f}),
                                     v2({-r * 0.2f, -r * 0.25f}), v2({-r * 1.08f, -r * 0.25f})})}});
      decor("crest", {-r * 0.1f, r * 1.22f},
            {{"type", "SpriteRenderer"}, {"shape", "capsule"}, {"size", v2({r * 1.1f, r * 0.32f})},
             {"color", color(rgb(200, 40, 40))}});
      break;
    case Hat::Cap:
      decor("cap", {0, r * 0.55f},
            {{"type", "SpriteRenderer"}, {"shape", "polygon"}, {"color", color(look.hatColor)},
             {"points", json::array({v2({-r * 0.98f, 0}), v2({-r * 0.7f, r * 0.55f}), v2({0, r * 0.72f}),
                                     v2({r * 0.7f, r * 0.55f}), v2({r * 0.98f, 0.05f}), v2({r * 1.6f, -r * 0.02f}),
                                     v2({r * 1.55f, -r * 0.16f}), v2({-r * 0.98f, -r * 0.16f})})}});
      break;
    case Hat::Antenna:
      decor("antenna", {-r * 0.2f, r * 1.25f},
            {{"type", "SpriteRenderer"}, {"shape", "capsule"}, {"size", v2({r * 0.12f, r * 0.7f})},
             {"color", color(shade(look.hatColor, 0.7f))}});
      decor("antenna ball", {-r * 0.2f, r * 1.62f},
            {{"type", "SpriteRenderer"}, {"shape", "circle"}, {"size", v2({r * 0.36f, r * 0.36f})},
             {"color", color(look.hatColor)}});
      break;
    case Hat::Band:
      decor("band", {0, r * 0.42f},
            {{"type", "SpriteRenderer"}, {"shape", "box"}, {"size", v2({r * 2.02f, r * 0.3f})},
             {"color", color(look.hatColor)}});
      break;
  }
  return parts;
}

// ---- the spine's flames ------------------------------------------------------------------------
// The fire spell's trail lights a spine limb's flame: the first child of the limb's first child.
// Each spine limb gets a "fire" object first among its children, holding the flame effect (off
// until lit; world-space, so the flames trail behind a flying doll).
json spineFire(const LimbDef& l, int sortingOrder) {
  json flame = {{"type", "ParticleEmitter"}, {"playOnAwake", true}, {"loop", true}, {"duration", 1.0f},
                {"rateOverTime", 45}, {"maxParticles", 120}, {"startLifetime", v2({0.35f, 0.7f})},
                {"startSpeed", v2({1.2f, 2.6f})}, {"startSize", v2({l.size.x * 0.35f, l.size.x * 0.7f})},
                {"startColor", "#FFD447"}, {"startColor2", "#FF6A1A"}, {"endColor", "#B3200800"},
                {"endSizeFactor", 0.3f}, {"gravity", -0.2f}, {"drag", 0.6f}, {"shape", "cone"},
                {"coneAngle", 20}, {"radius", l.size.x * 0.4f}, {"worldSpace", true}, {"look", "circle"},
                {"sortingOrder", sortingOrder + 3}};
  json lit = child("flame", l.offset, 0, json::array({flame}));
  lit["active"] = false;
  return child("fire", {0, 0}, 0, json::array(), json::array({lit}));
}
// ---- end of the spine's flames ------------------------------------------------------------------

// One limb with its bone, its holder (hands and hip) and its children, as nested objects.
json limb(const LimbDef& l, const Look& look, const std::string& parentPath) {
  const HeadVariant& variant = kHeads[look.head];
  const bool isHead = std::string(l.name) == "head";
  const bool isSpine = std::string(l.desc) == "Spine";
  const LimbDef* parent = nullptr;
  for (const LimbDef& p : kLimbs)
    if (l.parent && std::string(p.name) == l.parent) parent = &p;

  // The head's origin is its centre (where SetHead puts it); every other limb's is its joint.
  Vec2 origin = isHead ? Vec2{kHeadX, variant.centreY} : l.joint;
  Vec2 local = parent ? origin - parent->joint : origin;
  if (parent && std::string(parent->name) == "head") local = origin - Vec2{kHeadX, variant.centreY};
  float z = worldZ(l) - (parent ? worldZ(*parent) : 0.0f);
  const float far = l.side == Side::Back ? 0.82f : 1.0f;
  Color c = isHead ? look.skin : (isSpine ? look.body : look.limbs);
  if (std::string(l.name).rfind("foot", 0) == 0) c = shade(look.limbs, 0.7f);
  c = shade(c, far);
  const int so = order(l);
  const std::string path = parentPath.empty() ? l.name : parentPath + "/" + l.name;
  const float multiplier = isHead ? look.headMultiplier : (isSpine ? look.bodyMultiplier : look.limbMultiplier);

  // The body goes before the colliders: a collider made before its object's body would end up
  // on it twice.
  json body = {{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", l.mass}, {"angularDrag", 0.1f}};
  json comps = json::array();
  json children = json::array();
  if (isSpine) children.push_back(spineFire(l, order(l)));  // first: the trail lights it
  if (isHead) {
    float d = variant.radius * 2;
    comps.push_back({{"type", "SpriteRenderer"}, {"shape", "circle"}, {"size", v2({d, d})}, {"color", color(c)},
                     {"sortingOrder", so}});
    comps.push_back(body);
    comps.push_back({{"type", "CircleCollider"}, {"radius", variant.radius}, {"bounciness", 0.1f}});
    // The neck: from the head down to its joint on spine3.
    Vec2 neckTop{0, 0};
    Vec2 neckBottom = l.joint - origin;
    float len = (neckTop - neckBottom).length() + 0.12f;
    children.push_back(child("neck", {neckBottom.x * 0.5f, neckBottom.y * 0.5f}, 0.01f,
                             json::array({{{"type", "SpriteRenderer"}, {"shape", "capsule"},
                                           {"size", v2({0.16f, len})}, {"color", color(shade(look.skin, 0.9f))},
                                           {"sortingOrder", so - 1}}})));
    for (auto& d2 : headDecor(look, variant, so)) children.push_back(d2);
  } else {
    comps.push_back(capsuleSprite(l.size, l.offset, c, so, std::string(l.name).rfind("foot", 0) == 0 ? "box" : "capsule"));
    comps.push_back(body);
    comps.push_back({{"type", "BoxCollider"}, {"size", v2(l.size)}, {"offset", v2(l.offset)}, {"bounciness", 0.1f}});
    if (look.stripes && isSpine)
      children.push_back(child("mark", {l.offset.x, l.offset.y}, 0,
                               json::array({{{"type", "SpriteRenderer"}, {"shape", "circle"},
                                             {"size", v2({l.size.x * 0.45f, l.size.x * 0.45f})},
                                             {"color", color(rgb(30, 30, 30))}, {"outline", false},
                                             {"sortingOrder", so + 2}}})));
  }
  if (parent) {
    Vec2 anchor = l.joint - origin;
    comps.push_back({{"type", "HingeJoint"},
                     {"connectedBody", parentPath},
                     {"anchor", v2(anchor)},
                     {"breakForce", l.breakForce},
                     {"breakTorque", l.breakForce * kBreakTorqueFactor},
                     {"useLimits", true},
                     {"limits", {{"min", l.minAngle}, {"max", l.maxAngle}}},
                     {"useSpring", true},
                     {"spring", {{"spring", l.relaxSpring}, {"damper", l.relaxDamper}, {"targetAngle", 0}}}});
    comps.push_back({{"type", "AntiTunnelling"}});
  }
  comps.push_back({{"type", "DollPart"},
                   {"desc", l.desc},
                   {"damageMultiplier", multiplier},
                   {"bone", path + "/bone"},
                   {"bodyHit", "sounds/hit"},
                   {"boneBreak", "sounds/bone"}});
  // Replays move each limb by its recorded curves; the damage tint comes back with the limb's
  // replayed events, so the colour is not recorded.
  comps.push_back({{"type", "ReplayElement2D"}, {"recordSpriteColor", false}});

  // The bone drawn when it breaks.
  Vec2 boneSize = isHead ? Vec2{variant.radius * 1.1f, variant.radius * 0.9f} : Vec2{l.size.x * 0.42f, l.size.y * 0.8f};
  if (std::string(l.name).rfind("foot", 0) == 0) boneSize = {l.size.x * 0.75f, l.size.y * 0.45f};
  json bone = capsuleSprite(boneSize, isHead ? Vec2{0, 0} : l.offset, rgb(246, 242, 225), so + 1,
                            isHead ? "circle" : "capsule");
  children.push_back(child("bone", {0, 0}, 0, json::array({bone})));

  // Grip points: the hands and the hip (seat). The feet rest on their springs: every further
  // grip would close another loop through the doll that the vehicle's give turns into strain.
  std::string n = l.name;
  if (n == "armLL" || n == "armRL") children.push_back(child("holder", {0, -0.74f}, 0, json::array()));
  if (n == "spine1") children.push_back(child("holder", {0, -0.1f}, 0, json::array()));

  for (const LimbDef& k : kLimbs)
    if (k.parent && std::string(k.parent) == l.name) children.push_back(limb(k, look, path));

  json o = {{"name", l.name},
            {"layer", isHead || isSpine ? kDollBody : kDollOther},
            {"position", v3(local.x, local.y, z)},
            {"components", comps}};
  o["children"] = children;
  return o;
}

json sound(const std::string& name, const std::string& type, std::vector<std::string> clips, float volume) {
  json src = {{"type", "AudioSource"}, {"volume", volume}};
  json comps = json::array({src});
  if (type == "RandomAudio") {
    json c = json::array();
    for (auto& clip : clips) c.push_back("Sounds/" + clip);
    comps.push_back({{"type", "RandomAudio"}, {"clips", c}});
  } else {
    comps[0]["clip"] = "Sounds/" + clips.front();
  }
  return child(name, {0, 0}, 0, comps);
}

// The launch arrow: the head object "arrow" (placed by poses) with its tail "arrowStart" one
// unit behind it along its own x axis, so the launch impulse is the arrow's own strength along
// it; the shaft drawn is longer than that, for the eye. Hidden until a pose shows it.
json arrow() {
  Color yellow = rgb(255, 196, 40);
  json head = {{"type", "SpriteRenderer"},
               {"shape", "polygon"},
               {"color", color(yellow)},
               {"sortingOrder", 40},
               {"points", json::array({v2({0.0f, 0.0f}), v2({-0.7f, 0.42f}), v2({-0.7f, -0.42f})})}};
  json shaft = {{"type", "SpriteRenderer"}, {"shape", "box"},      {"size", v2({2.0f, 0.22f})},
                {"pivot", v2({1.0f, 0.5f})}, {"color", color(yellow)}, {"sortingOrder", 39}};
  json o = child("arrow", {2, 0}, -0.2f, json::array({head}),
                 json::array({child("shaft", {-0.6f, 0}, 0, json::array({shaft})),
                              child("arrowStart", {-1, 0}, 0, json::array())}));
  o["active"] = false;
  return o;
}

json doll(const Look& look) {
  json children = json::array();
  children.push_back(limb(kLimbs[0], look, ""));
  children.push_back(arrow());
  children.push_back(child("sounds", {0, 0}, 0, json::array(),
                           json::array({sound("hit", "RandomAudio",
                                              {"thud_soft_1", "thud_soft_2", "thud_soft_3", "thud_hard_1"}, 0.9f),
                                        sound("bone", "RandomAudio", {"bone_crack_1", "bone_crack_2", "bone_crack_3",
                                                                      "bone_crack_4"}, 1.0f),
                                        sound("ouch", "RandomAudio", {"ouch_1", "ouch_2", "groan_1", "groan_2"}, 0.9f),
                                        sound("scream", "AudioSource", {"scream_1"}, 0.8f)})));
  children.push_back(child("push", {0, 1.0f}, 0, json::array()));

  const std::string hands = "spine1/spine2/spine3/";
  json holders = json::array({hands + "armLU/armLL/holder", hands + "armRU/armRL/holder", "spine1/holder"});
  json comp = {{"type", "Doll"},
               {"price", look.price},
               {"holdersBreakForce", 100},
               {"holders", holders},
               {"arrowStart", "arrow/arrowStart"},
               {"arrowEnd", "arrow"},
               {"minForce", 50},
               {"maxForce", 600},
               {"pushForce", 900},
               {"pushStart", "push"},
               {"screamSound", "sounds/scream"},
               {"ouchSound", "sounds/ouch"},
               {"bloodParticlesName", "Blood"},
               {"bloodStrenght", look.bloodStrength},
               {"tearBlood", "Effects/TearBlood"},
               {"dollCase", kHeads[look.head].name}};
  return {{"name", look.name}, {"components", json::array({comp})}, {"children", children}};
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : STICKFALL_RESOURCES;
  std::filesystem::path folder = root / "DollsRuvo";
  std::filesystem::create_directories(folder);
  int failures = 0;
  for (const Look& look : kLooks) {
    std::filesystem::path file = folder / (std::string(look.name) + ".json");
    if (io::writeFileAtomic(file, content::pretty(doll(look)))) {
      std::printf("%s\n", file.string().c_str());
    } else {
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
