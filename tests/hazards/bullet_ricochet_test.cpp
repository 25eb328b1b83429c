// The turret's bullet against the game scene's own floor: shot at a shallow angle down, it
// glances off the ground (mirrored, at the least ricochet speed) and flies on, neither stuck to
// the ground nor set off.
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "hazard_fixture.h"
#include "hazards/arrow.h"
#include "hazards/bouncing_bullet.h"

namespace hazard_test {
namespace {

class BulletRicochetTest : public HazardTest {
 protected:
  // The floor object of the game scene, as the scene file makes it.
  engine::GameObject* gameFloor() {
    auto scene = engine().resources().json("Scenes/Game");
    if (!scene) return nullptr;
    // The floor sits at the top of the scene or under its run root.
    for (const nlohmann::json& o : (*scene)["objects"]) {
      if (o.value("name", "") == "floor") return engine().instantiateJson(o);
      for (const nlohmann::json& c : o.value("children", nlohmann::json::array()))
        if (c.value("name", "") == "floor") return engine().instantiateJson(c);
    }
    return nullptr;
  }
};

TEST_F(BulletRicochetTest, GlancesOffTheGameFloorAtTheMirroredAngle) {
  startGame();
  world().setGravity({0, -9.81f});
  ASSERT_NE(gameFloor(), nullptr) << "the game scene has no floor";
  const float groundTop = 0;  // the floor's box is 40 high with its centre at y = -20

  const float anglesDown[] = {5, 15, 30};
  std::vector<engine::Handle<BouncingBullet>> bullets;
  for (size_t i = 0; i < std::size(anglesDown); ++i) {
    // Far apart, each one unit over the ground; the local -x axis points left and down.
    engine::GameObject& b = make("Hazards/Bullet", {100.0f * static_cast<float>(i), groundTop + 1});
    b.transform().setAngle(anglesDown[i]);
    bullets.emplace_back(b.getComponent<BouncingBullet>());
    ASSERT_TRUE(bullets.back()) << "the bullet template has no ricochet";
  }
  steps(1);
  for (auto& b : bullets) b->gameObject().getComponent<Arrow>()->Shoot();

  std::vector<bool> glanced(bullets.size(), false);
  for (int frame = 0; frame < 250; ++frame) {
    steps(1);
    for (size_t i = 0; i < bullets.size(); ++i)
      if (bullets[i] && bullets[i]->gameObject().getComponent<physics::Body>()->velocity().y > 0) glanced[i] = true;
  }
  for (size_t i = 0; i < bullets.size(); ++i) {
    const float down = anglesDown[i];
    ASSERT_TRUE(bullets[i]) << down << " degrees: the bullet is gone";
    EXPECT_TRUE(glanced[i]) << down << " degrees: it never came off the ground";
    engine::GameObject& g = bullets[i]->gameObject();
    EXPECT_FALSE(bullets[i]->IsBlowed()) << down << " degrees";
    EXPECT_EQ(g.getComponent<physics::FixedJoint>(), nullptr) << down << " degrees: stuck to the ground";
    const Vec2 v = g.getComponent<physics::Body>()->velocity();
    const float rad = down * std::numbers::pi_v<float> / 180.0f;
    EXPECT_NEAR(v.length(), bouncing_bullet_tuning::kMinRicochetSpeed, 0.5f) << down << " degrees";
    EXPECT_NEAR(std::atan2(v.y, -v.x), rad, 0.02f) << down << " degrees: not the mirrored angle";
    EXPECT_GT(g.transform().position().y, groundTop + 1) << down << " degrees: it flies on, up and away";
  }
}

}  // namespace
}  // namespace hazard_test
