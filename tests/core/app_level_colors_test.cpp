/*
 * Checks how App::SetLevelColors() spreads the player's background and ground colours over a
 * scene: the camera, marked grounds, the floor and the dust bursts. It also covers where the
 * colours come from, since a level's own LevelLook applies to each part until the player has
 * chosen that part. Props take their tint when they are built from a template, without a call to
 * SetLevelColors(). The fixture starts the engine in its constructor, and sprites start in kOwn,
 * so an untouched sprite is easy to tell from a tinted one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/ground_marks.h"
#include "core/level_look.h"
#include "core/player_pref_int.h"
#include "core/user_data.h"
#include "prefs/process_store.h"
#include "core/prop.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "hub_fixture.h"
#include "render/camera.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

namespace hub_test {
namespace {

using engine::Color;
using engine::GameObject;
using render::SpriteRenderer;

// Stand-ins for the ground, the bounce pad and the piston (a ground that keeps its colour).
struct FakeGround : engine::Component, GroundMark {};
// Carries just the keep-colour mark and is put beside a FakeGround on the same object. FakePiston
// below has both marks in one component, so the exception has to work either way.
struct FakeBouncy : engine::Component, KeepColourMark {};
struct FakePiston : engine::Component, GroundMark, KeepColourMark {};

// Half-transparent on purpose, so that a changed alpha shows up as well as a changed hue.
constexpr Color kOwn = Color::rgb255(10, 200, 30, 128);

// Compares with a tolerance because the colours are computed floats. One step of an 8-bit channel
// is about 0.0039, far above 0.00001, so a colour that is off by one step still fails.
void expectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class LevelColorsTest : public HubTest {
 protected:
  LevelColorsTest() { startEngine(); }

  SpriteRenderer& sprite(GameObject& parent, const std::string& name) {
    GameObject& g = engine().createObject(name, &parent);
    auto& s = g.addComponent<SpriteRenderer>();
    s.setColor(kOwn);
    return s;
  }
  // A named burst under the scene's particle manager (made by particles()).
  render::ParticleEmitter& emitter(const std::string& name, Color start) {
    // The parent object is made with the first burst, so bursts stays null in tests that have
    // none.
    if (!bursts) bursts = &engine().createObject("Particles");
    engine::GameObject& g = engine().createObject(name, bursts);
    auto& p = g.addComponent<render::ParticleEmitter>();
    p.settings().startColor = start;
    p.settings().startColor2 = start;
    g.addComponent<ParticleElement>();
    return p;
  }
  // Call it after the last emitter(): bursts is null before the first one, and the manager is
  // added when its children are already in place.
  void particles() { bursts->addComponent<ParticlesManager>(); }

  GameObject* bursts = nullptr;
};

TEST_F(LevelColorsTest, TheCameraTakesTheChosenBackground) {
  auto& cam = engine().createObject("Camera").addComponent<render::Camera>();
  App::UserData().BackGroundColor().Set(3);
  App::SetLevelColors(&cam, nullptr);
  expectColor(cam.backgroundColor(), Color::rgb255(175, 175, 200));
  EXPECT_EQ(App::BackGroundColors()[3], Color::rgb255(175, 175, 200));
}

TEST_F(LevelColorsTest, GroundsTakeTheGroundColourExceptBouncePadsAndPistons) {
  App::UserData().GroundColor().Set(2);
  const Color g = Color::rgb255(50, 75, 100);
  GameObject& level = engine().createObject("Level");
  SpriteRenderer& plain = sprite(level, "Ground");
  plain.gameObject().addComponent<FakeGround>();
  // A child of another ground, which shows that the search goes deeper than the level's direct
  // children.
  SpriteRenderer& deep = sprite(plain.gameObject(), "Step");
  deep.gameObject().addComponent<FakeGround>();
  SpriteRenderer& pad = sprite(level, "Pad");
  pad.gameObject().addComponent<FakeGround>();
  pad.gameObject().addComponent<FakeBouncy>();
  SpriteRenderer& piston = sprite(level, "Piston");
  piston.gameObject().addComponent<FakePiston>();
  SpriteRenderer& saw = sprite(level, "Saw");  // no ground
  // Lies outside the level and has no ground mark, yet it is expected to take the ground colour.
  SpriteRenderer& floor = sprite(engine().createObject("Scenery"), "floor");
  auto& dust = emitter("Dust", Color{0.5f, 0.5f, 0.5f, 0.3f});
  // Written in lower case and with another alpha than Dust, so both the second name and the kept
  // alpha are checked.
  auto& wheelDust = emitter("wheeldust", Color{0.1f, 0.1f, 0.1f, 0.7f});
  auto& blood = emitter("Blood", kOwn);
  particles();

  App::SetLevelColors(nullptr, &level);

  expectColor(plain.color(), g);
  expectColor(deep.color(), g);
  expectColor(pad.color(), kOwn);
  expectColor(piston.color(), kOwn);
  expectColor(saw.color(), kOwn);
  expectColor(floor.color(), g);
  // Dust gets twice the ground colour and keeps its own alpha: red 50/255 becomes 100/255, about
  // 0.39, while alpha stays 0.3. Blood is no dust and keeps its start colour.
  expectColor(dust.settings().startColor, Color{2 * g.r, 2 * g.g, 2 * g.b, 0.3f});
  expectColor(wheelDust.settings().startColor, Color{2 * g.r, 2 * g.g, 2 * g.b, 0.7f});
  expectColor(blood.settings().startColor, kOwn);
}

TEST_F(LevelColorsTest, MissingPartsAreSkipped) {
  auto& cam = engine().createObject("Camera").addComponent<render::Camera>();
  const Color before = cam.backgroundColor();
  App::SetLevelColors(nullptr, nullptr);
  GameObject& level = engine().createObject("Level");  // no grounds, no floor, no dust
  App::SetLevelColors(&cam, &level);
  // The level has nothing to tint, and that must not stop the camera from getting its colour.
  EXPECT_NE(cam.backgroundColor(), before);
}

TEST_F(LevelColorsTest, AStoredIndexOutsideTheTablesLeavesTheColoursAndLogsOnce) {
  auto& cam = engine().createObject("Camera").addComponent<render::Camera>();
  cam.setBackgroundColor(kOwn);
  GameObject& level = engine().createObject("Level");
  SpriteRenderer& ground = sprite(level, "Ground");
  ground.gameObject().addComponent<FakeGround>();
  // One index lies past the end of its table and the other below zero, so both bounds are covered.
  App::UserData().BackGroundColor().Set(9);
  App::UserData().GroundColor().Set(-1);
  engine::log::Capture log;
  App::SetLevelColors(&cam, &level);
  App::SetLevelColors(&cam, &level);
  expectColor(cam.backgroundColor(), kOwn);
  expectColor(ground.color(), kOwn);
  // Two bad tables and two calls would give 4 warnings if each call logged. The expected 2 means
  // that a table is reported the first time and then stays quiet.
  EXPECT_EQ(log.count(engine::log::Level::Warn), 2);  // one per table
}

// A level's own look holds for each part of the backdrop until the player has chosen that part:
// saved (even the first entry, which is also the default) or being changed on the
// customization screen (set, not yet saved).
TEST_F(LevelColorsTest, ALevelsOwnLookHoldsUntilThePlayerChooses) {
  // The look below asks for entries 5, 6 and 2, so a number that differs from these in a case is
  // the player's choice. Saving ground entry 0 must give 0 and not 6, which a plain comparison
  // with the default value would get wrong.
  struct Case {
    const char* what;
    std::function<void(UserData&)> choose;
    int background, ground, parallax;  // the entries the scene is drawn with
  } cases[] = {
      {"a fresh install", [](UserData&) {}, 5, 6, 2},
      {"the background being changed", [](UserData& u) { u.BackGroundColor().Set(3); }, 3, 6, 2},
      {"the first ground entry saved", [](UserData& u) { u.GroundColor().SetAndSave(0); }, 5, 0, 2},
      {"a backdrop set saved", [](UserData& u) { u.ParallaxElement().SetAndSave(4); }, 5, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one store, and an entry saved by an earlier case would count as chosen in
    // the next. The keys are removed and flushed before restart(), which also drops values that
    // were set but not saved.
    for (const char* key : {"BackGroundColor", "GroundColor", "ParallaxElement"})
      prefs::store().deleteKey(PlayerPrefInt::Encrypt(key));
    prefs::store().flush();
    restart();
    // Has to come after the restart, or the unsaved choice of the second case would be lost.
    c.choose(App::UserData());
    auto& cam = engine().createObject("Camera").addComponent<render::Camera>();
    GameObject& level = engine().createObject("Level");
    LevelLook& look = level.addComponent<LevelLook>();
    look.BackGround = 5;
    look.Ground = 6;
    look.Parallax = 2;
    SpriteRenderer& ground = sprite(level, "Ground");
    ground.gameObject().addComponent<FakeGround>();
    App::SetLevelColors(&cam, &level);
    expectColor(cam.backgroundColor(), App::BackGroundColors()[c.background]);
    expectColor(ground.color(), App::GroundColors()[c.ground]);
    // The backdrop set is asked for separately, as SetLevelColors() gets no object for it.
    EXPECT_EQ(App::ParallaxElementFor(&look), c.parallax);
    // A scene without a look (a custom level) takes the player's entries.
    EXPECT_EQ(App::ParallaxElementFor(nullptr), App::UserData().ParallaxElement().Value());
    expectColor(*App::BackGroundColorFor(nullptr), App::BackGroundColors()[App::UserData().BackGroundColor().Value()]);
  }
}

TEST_F(LevelColorsTest, APropWithGroundPiecesTakesTheBrightenedGroundColour) {
  App::UserData().GroundColor().Set(4);
  const Color g = Color::rgb255(100, 75, 100);
  // All four channels are scaled, so alpha becomes 1.25 and is not cut to 1, and red goes from
  // 100/255 to about 0.49. The sprite's own alpha of 128/255 is replaced too.
  const Color tinted{g.r * 1.25f, g.g * 1.25f, g.b * 1.25f, 1.25f};

  // Props are built from templates: Prop's creation hook runs once the tree exists.
  engine().components().add<Prop>("Prop");
  engine().components().add<FakeGround>("FakeGround");
  engine().components().add<SpriteRenderer>("SpriteRenderer");
  auto spriteNode = [](const char* name, nlohmann::json extra = nlohmann::json::array()) {
    // The hex text is kOwn again: 0A, C8, 1E and 80 are 10, 200, 30 and 128. An untinted sprite
    // can therefore be compared with kOwn.
    nlohmann::json comps = nlohmann::json::array({{{"type", "SpriteRenderer"}, {"color", "#0AC81E80"}}});
    for (auto& c : extra) comps.push_back(c);
    return nlohmann::json{{"name", name}, {"components", comps}};
  };
  // The mark sits on Slab, two levels below the root, and Board has none. Both are expected to
  // change, so one ground piece anywhere in the prop tints all of its sprites.
  nlohmann::json withGround = {
      {"name", "Ramp"},
      {"components", {{{"type", "Prop"}}}},
      {"children", {spriteNode("Board"), {{"name", "Base"}, {"children", {spriteNode("Slab", {{{"type", "FakeGround"}}})}}}}}};
  nlohmann::json withoutGround = {{"name", "Barrel"}, {"components", {{{"type", "Prop"}}}}, {"children", {spriteNode("Body")}}};

  GameObject* ramp = engine().instantiateJson(withGround);
  GameObject* barrel = engine().instantiateJson(withoutGround);
  ASSERT_TRUE(ramp && barrel);
  for (SpriteRenderer* s : ramp->getComponentsInChildren<SpriteRenderer>()) expectColor(s->color(), tinted);
  // Makes sure the loop above had Board and Slab to look at, since it would pass on an empty list.
  EXPECT_EQ(ramp->getComponentsInChildren<SpriteRenderer>().size(), 2u);
  for (SpriteRenderer* s : barrel->getComponentsInChildren<SpriteRenderer>()) expectColor(s->color(), kOwn);
}

}  // namespace
}  // namespace hub_test
