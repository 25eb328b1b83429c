/*
 * Reads emitter settings from JSON, advances particles by game time and draws them as meshes or
 * stamped discs. Seeding is settled in load or awake, before start may call play. Each update runs
 * simulate, which moves and ages the living, removes the dead, and then adds new ones by rate and
 * by cycle through emit. Both emit and draw look at worldSpace: particles either take the
 * emitter's pose at birth or stay local and take it when drawn, so changing the setting while some
 * are alive reinterprets their positions.
 */
#include "render/particle_emitter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "render/painter.h"
#include "render/shape_mesh.h"

namespace render {

using engine::Affine;
using engine::Color;
using engine::Vec2;

namespace {

constexpr int kMaxParticleSegments = 24;  // round particles are small: more segments add nothing
constexpr int kMaxCyclesPerStep = 8;      // a looping emitter catches up at most this many cycles

// A missing key keeps the default and counts as success. A number 2 becomes the range 2 to 2, and
// [1, 3] becomes 1 to 3; anything else is reported and leaves the default.
bool readRange(const nlohmann::json& fields, std::string_view key, FloatRange& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  float v;
  if (engine::readValue(*it, v)) {
    out = {v, v};
    return true;
  }
  Vec2 r;
  if (engine::readValue(*it, r)) {
    out = {r.x, r.y};
    return true;
  }
  engine::warnField(key, *it);
  return false;
}

// A value that is not a string, or a string not in the table, is reported and leaves the setting
// as it was.
template <class E, size_t N>
void readEnum(const nlohmann::json& fields, std::string_view key, const std::pair<const char*, E> (&names)[N], E& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return;
  std::string s;
  if (engine::readValue(*it, s))
    for (auto& [name, value] : names)
      if (s == name) {
        out = value;
        return;
      }
  engine::warnField(key, *it);
}

uint32_t nameSeed(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a: a stable seed per emitter name
  // The multiplication wraps modulo 2^32, as unsigned arithmetic does. Equal names give equal
  // seeds, so two emitters of one name start with the same random sequence.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// A fixed value draws no random number, so turning one into a real range shifts the numbers that
// later picks receive under the same seed.
float FloatRange::pick(engine::Random& random) const { return min == max ? min : random.range(min, max); }

void ParticleEmitter::load(const nlohmann::json& fields, engine::LoadContext&) {
  EmitterSettings& s = settings_;
  engine::read(fields, "playOnAwake", s.playOnAwake);
  engine::read(fields, "loop", s.loop);
  engine::read(fields, "duration", s.duration);
  engine::read(fields, "burstCount", s.burstCount);
  engine::read(fields, "rateOverTime", s.rateOverTime);
  engine::read(fields, "maxParticles", s.maxParticles);
  readRange(fields, "startLifetime", s.startLifetime);
  readRange(fields, "startSpeed", s.startSpeed);
  readRange(fields, "startSize", s.startSize);
  readRange(fields, "startRotation", s.startRotation);
  readRange(fields, "spin", s.spin);
  engine::read(fields, "startColor", s.startColor);
  // Must come between the two reads: without a second colour in the fields, particles are then
  // born in the first one and not in a leftover default.
  s.startColor2 = s.startColor;
  engine::read(fields, "startColor2", s.startColor2);
  if (fields.contains("endColor")) {
    // Recorded separately, because without an end colour each particle fades to its own colour at
    // zero alpha, which no single setting could express.
    s.hasEndColor = true;
    engine::read(fields, "endColor", s.endColor);
  }
  engine::read(fields, "endSizeFactor", s.endSizeFactor);
  engine::read(fields, "gravity", s.gravity);
  engine::read(fields, "drag", s.drag);
  static constexpr std::pair<const char*, EmitterShape> kShapes[] = {{"circle", EmitterShape::Circle},
                                                                     {"cone", EmitterShape::Cone}};
  readEnum(fields, "shape", kShapes, s.shape);
  engine::read(fields, "radius", s.radius);
  engine::read(fields, "coneAngle", s.coneAngle);
  engine::read(fields, "worldSpace", s.worldSpace);
  static constexpr std::pair<const char*, ParticleLook> kLooks[] = {{"circle", ParticleLook::Circle},
                                                                    {"square", ParticleLook::Square}};
  readEnum(fields, "look", kLooks, s.look);
  engine::read(fields, "sortingOrder", sortingOrder_);
  int seed = 0;
  if (fields.contains("seed")) {
    engine::read(fields, "seed", seed);
    // A negative seed wraps to a large unsigned one: -1 becomes 4294967295.
    random_.setSeed(static_cast<uint32_t>(seed));
    seeded_ = true;
  }
}

void ParticleEmitter::awake() {
  // Only when load found no seed; a seed from the fields has priority over the name.
  if (!seeded_) random_.setSeed(nameSeed(gameObject().name()));
  seeded_ = true;
}

void ParticleEmitter::start() {
  if (settings_.playOnAwake) play();
}

void ParticleEmitter::update() { simulate(engine().time().deltaTime()); }

int ParticleEmitter::capacity() const {
  int cap = std::clamp(settings_.maxParticles, 0, particle_tuning::kMaxParticlesCap);
  // The limit can be lowered while particles live: with 60 alive and a limit of 50 the room is 0,
  // not -10.
  return std::max(0, cap - particleCount());
}

// Restarts the cycle from zero, with no fraction of a particle carried over; particles already
// alive stay and count against the limit.
void ParticleEmitter::play() {
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  emit(settings_.burstCount);
}

void ParticleEmitter::stop() { playing_ = false; }

// The random draws come in a fixed order, and the shape decides how many there are. Reordering
// them changes what a given seed produces.
ParticleEmitter::Particle ParticleEmitter::spawn(const Affine& pose, float angle) {
  const EmitterSettings& s = settings_;
  Vec2 at, dir;
  if (s.shape == EmitterShape::Circle) {
    at = random_.insideUnitCircle() * s.radius;
    dir = random_.insideUnitCircle().normalized();
    // A zero vector has no direction, so the particle is sent straight up instead of standing
    // still.
    if (dir.sqrLength() == 0) dir = {0, 1};
  } else {
    at = {random_.range(-s.radius, s.radius), 0};
    dir = engine::rotate({0, 1}, random_.range(-s.coneAngle, s.coneAngle));
  }
  Particle p;
  float speed = s.startSpeed.pick(random_);
  if (s.worldSpace) {
    p.position = pose.apply(at);
    // The direction is turned by the angle alone, so the emitter's scale moves the starting point
    // but does not change the speed.
    p.velocity = engine::rotate(dir, angle) * speed;
  } else {
    p.position = at;
    p.velocity = dir * speed;
  }
  p.lifetime = s.startLifetime.pick(random_);
  p.size = s.startSize.pick(random_);
  p.rotation = s.startRotation.pick(random_);
  p.spin = s.spin.pick(random_);
  // One random number mixes the whole colour, so the result lies on the line between the two and
  // channels do not vary separately.
  p.color = engine::lerp(s.startColor, s.startColor2, random_.value());
  return p;
}

int ParticleEmitter::emit(int count) {
  if (!alive() || count <= 0) return 0;
  int n = std::min(count, capacity());
  if (n <= 0) return 0;
  Affine pose = transform().worldMatrix();
  float angle = transform().angle();
  // A pose that is not finite would pass into the position and velocity of world-space particles,
  // and no later step could bring them back.
  if (!engine::isFinite(Vec2{pose.tx, pose.ty}) || !std::isfinite(angle)) {
    engine::log::warnOnce(fmt::format("particles:{}:pose", gameObject().name()),
                          fmt::format("Particles of \"{}\" are not emitted: the emitter's pose is not a number",
                                      gameObject().name()));
    return 0;
  }
  particles_.reserve(particles_.size() + n);
  for (int i = 0; i < n; ++i) {
    Particle p = spawn(pose, angle);
    // An infinite lifetime would never satisfy the age test in simulate, and the particle would
    // hold its place in the limit for good.
    if (p.lifetime > 0 && std::isfinite(p.lifetime)) particles_.push_back(p);
  }
  return n;
}

void ParticleEmitter::simulate(float dt) {
  // Written as a negated comparison so that NaN is refused along with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  const EmitterSettings& s = settings_;
  float fall = s.gravity * particle_tuning::kStandardGravity * dt;
  // Clamped so that strong drag stops a particle instead of reversing it: drag 2 over 0.1 s keeps
  // 0.8 of the velocity, while drag 20 would give -1 and keeps 0.
  float keep = std::max(0.0f, 1.0f - s.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= fall;
    p.velocity *= keep;
    // Uses the velocity just updated, so gravity and drag already act on this step's movement.
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // The dead go before anything is emitted, which frees their room for this step's new particles.
  // Those start at age 0 and first move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  if (s.rateOverTime > 0 && std::isfinite(s.rateOverTime)) {
    // The fraction is carried between steps: 25 a second at 0.016 s adds 0.4, so the third step
    // reaches 1.2, emits one and keeps 0.2. Without it, low rates would emit nothing.
    rateCarry_ += s.rateOverTime * dt;
    // Limited before the cast, so a huge rate or step cannot overflow int.
    int n = static_cast<int>(std::min(rateCarry_, static_cast<float>(particle_tuning::kMaxParticlesCap)));
    rateCarry_ -= static_cast<float>(n);
    emit(n);
  }
  cycleTime_ += dt;
  if (!(s.duration > 0)) {
    if (!s.loop) playing_ = false;  // a zero-length cycle is its burst alone
    return;
  }
  // A long step may span several cycles: with a duration of 0.5 and 1.2 s on the clock, two bursts
  // follow and 0.2 s remains. Without looping, the first end stops the emitter.
  for (int i = 0; cycleTime_ >= s.duration && i < kMaxCyclesPerStep; ++i) {
    if (!s.loop) {
      playing_ = false;
      return;
    }
    cycleTime_ -= s.duration;
    emit(s.burstCount);
  }
  // Time still owed after the last permitted cycle is dropped, so a long pause does not go on
  // causing bursts in later steps.
  if (cycleTime_ >= s.duration) cycleTime_ = 0;
}

void ParticleEmitter::draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const EmitterSettings& s = settings_;
  Affine toPixels = ctx.worldToPixels;
  // The product applies the emitter's matrix first and the camera's second, taking local positions
  // to pixels.
  if (!s.worldSpace) toPixels = toPixels * transform().drawMatrix(ctx.frame);
  // The determinant is the area factor, so its root is a mean length scale; the absolute value
  // allows for a mirrored view. It sets the disc size and segment count.
  float scale = std::sqrt(std::fabs(toPixels.det()));
  if (!std::isfinite(scale)) return;
  // Round particles stamp a baked disc where the renderer offers one (software): one small copy
  // each instead of dozens of blended triangles. Only under an even scale, where a circle stays
  // a circle.
  Vec2 ax{toPixels.a, toPixels.b}, ay{toPixels.c, toPixels.d};
  // An even scale shows as two axes of equal length at right angles, each within about one
  // percent.
  bool stamp = s.look != ParticleLook::Square && std::fabs(ax.length() - ay.length()) <= 0.01f * scale &&
               std::fabs(engine::dot(ax, ay)) <= 0.01f * scale * scale;
  Mesh mesh;
  std::vector<Vec2> contour;
  for (const Particle& p : particles_) {
    float t = p.lifetime > 0 ? engine::clamp01(p.age / p.lifetime) : 1.0f;
    Color end = s.hasEndColor ? s.endColor : Color{p.color.r, p.color.g, p.color.b, 0};
    Color c = engine::lerp(p.color, end, t);
    // Size changes linearly over life: 0.2 with an end factor of 0.5 is 0.15 halfway through.
    float size = p.size * engine::lerp(1.0f, s.endSizeFactor, t);
    if (c.a <= 0 || !(size > 0)) continue;
    float half = size * 0.5f;
    if (s.look == ParticleLook::Square) {
      contour = boxContour({-half, -half}, {half, half});
      // Turned about its own centre before being moved into place; round particles skip the
      // rotation, as it would not show.
      for (Vec2& v : contour) v = toPixels.apply(p.position + engine::rotate(v, p.rotation));
    } else if (const Texture* disc = stamp ? ctx.painter.disc(half * scale) : nullptr) {
      // The disc sits in the middle of its texture; whole pixels keep the copy unscaled.
      Vec2 at = toPixels.apply(p.position);
      float w = static_cast<float>(disc->width()), h = static_cast<float>(disc->height());
      ctx.painter.drawTexture(*disc, Rect{std::round(at.x - w / 2), std::round(at.y - h / 2), w, h}, c);
      continue;
    } else {
      int segments = std::min(circleSegments(half * scale), kMaxParticleSegments);
      contour = circleContour(p.position, half, segments);
      for (Vec2& v : contour) v = toPixels.apply(v);
    }
    mesh.addShape(contour, triangulate(contour, true), c, 0.0f);
  }
  // Discs were drawn inside the loop; the particles collected as triangles go out here in one
  // call, and an empty mesh is ignored.
  ctx.painter.draw(mesh);
}

}  // namespace render
