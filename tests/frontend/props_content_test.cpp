// The prop catalogue as the selection window sells it: every prop of "propsVer/" is a shop item
// that stands on flat ground by itself, so what the player places is still there when the run
// starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ground_marks.h"
#include "core/prop.h"
#include "frontend/windows_fixture.h"
#include "physics/body.h"
#include "render/sprite_renderer.h"

namespace windows_test {
namespace {

class PropsContentTest : public WindowsTest {};

TEST_F(PropsContentTest, TenPropsPricedFromFreeToTwentyThousand) {
  const std::vector<std::string>& names = App::PropNames();
  const std::vector<int>& prices = App::PropPrices();
  ASSERT_GE(names.size(), 10u);
  EXPECT_EQ(prices.front(), 0);
  EXPECT_LE(prices.back(), 20000);
  for (size_t i = 1; i < prices.size(); ++i) EXPECT_LT(prices[i - 1], prices[i]) << names[i];
  // Names are unique across the catalogues (they key the owned flags).
  for (const auto* other : {&App::LevelNames(), &App::VehicleNames(), &App::DollNames()})
    for (const std::string& n : names) EXPECT_EQ(std::count(other->begin(), other->end(), n), 0) << n;
  EXPECT_TRUE(user().GetItemBuyStatus(names.front()));  // the free one is owned from the start
}

// Placed on a prop slot and left alone for three seconds, no prop flies apart, sinks or drifts:
// stacks stay stacked, dominoes stand, the seesaw rests on its stop.
TEST_F(PropsContentTest, EveryPropStandsStillOnFlatGround) {
  engine().instantiateJson(nlohmann::json::parse(R"({
    "name": "Floor", "position": [100, -1, 0],
    "components": [{"type": "BoxCollider", "size": [400, 2], "friction": 0.6}, {"type": "Ground"}]})"));
  float x = 0;
  struct Placed {
    std::string name;
    std::vector<std::pair<engine::Handle<physics::Body>, engine::Vec3>> bodies;
  };
  std::vector<Placed> placed;
  for (const std::string& name : App::PropNames()) {
    engine::GameObject* prop = engine().instantiate("propsVer/" + name);
    ASSERT_NE(prop, nullptr) << name;
    EXPECT_NE(prop->getComponent<Prop>(), nullptr) << name;
    EXPECT_FALSE(prop->getComponentsInChildren<render::SpriteRenderer>().empty()) << name;
    prop->transform().setPosition(engine::Vec3{x, 0, 0});
    x += 18;  // far enough apart not to touch
    Placed p{name, {}};
    for (physics::Body* b : prop->getComponentsInChildren<physics::Body>())
      p.bodies.emplace_back(b, b->transform().position());
    placed.push_back(std::move(p));
  }
  driver().seconds(3);
  for (const Placed& p : placed)
    for (const auto& [body, start] : p.bodies) {
      ASSERT_TRUE(body) << p.name;
      engine::Vec3 now = body->transform().position();
      EXPECT_LT(std::abs(now.x - start.x), 0.35f) << p.name << "/" << body->gameObject().name();
      EXPECT_LT(std::abs(now.y - start.y), 0.35f) << p.name << "/" << body->gameObject().name();
      EXPECT_LT(body->velocity().length(), 0.3f) << p.name << "/" << body->gameObject().name();
    }
}

}  // namespace
}  // namespace windows_test
