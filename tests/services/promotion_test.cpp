// Cross promotion: the corner table, the download through the web stand-in with its size cap,
// and the click.
#include <filesystem>

#include "render/png.h"
#include "sdk/http.h"
#include "sdk/links.h"
#include "services/services_fixture.h"
#include "support/temp_dir.h"

namespace services_test {
namespace {

struct PromotionTest : ServicesTest {
  PromotionManager* promo = nullptr;
  void SetUp() override {
    ServicesTest::SetUp();
    sdk::setHttp(nullptr);
    // The engine owns the component, so the pointer is dead once the base TearDown() has reset the
    // engine.
    promo = &engine->createObject("Promo").addComponent<PromotionManager>();
  }
  void TearDown() override {
    ServicesTest::TearDown();
    sdk::setHttp(nullptr);
  }
  // The last part of a link's path picks the file: both icon links used below are answered from
  // web/icon.png. Serving a name again replaces its bytes.
  void serve(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir.path() / "web");
    testing_support::writeText(dir.path() / "web" / name, bytes);
  }
  static std::string png(int w, int h) {
    auto bytes = render::png::encode(render::Image(w, h));
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST(PromotionCorner, Table) {
  using P = CrossPromotionPosition;
  struct Case {
    // Kept as an int so that a row can hold 7, which is none of the four corners and gives the
    // origin.
    int position;
    engine::Vec2 corner;
  };
  // The margin is 10 on each side and y grows downwards: right is 1080 - 162 - 10 = 908, bottom is
  // 1920 - 162 - 10 = 1748.
  const engine::Vec2 screen{1080, 1920}, size{162, 162};
  for (Case c : {Case{int(P::TopLeft), {10, 10}}, Case{int(P::BottomLeft), {10, 1748}}, Case{int(P::TopRight), {908, 10}},
                 Case{int(P::BottomRight), {908, 1748}}, Case{7, {0, 0}}}) {
    engine::Vec2 at = PromotionManager::Corner(static_cast<P>(c.position), screen, size);
    EXPECT_FLOAT_EQ(at.x, c.corner.x) << c.position;
    EXPECT_FLOAT_EQ(at.y, c.corner.y) << c.position;
  }
}

TEST_F(PromotionTest, TheImageIsDownloadedOnlyWithBothLinks) {
  serve("icon.png", png(64, 64));
  promo->CrossPromotionUrl = "https://example.org/app";
  promo->LoadImage();
  engine->runFrames(2);
  EXPECT_EQ(sdk::localHttp()->requests(), 0);
  EXPECT_FALSE(promo->TextureLoaded);
  promo->ImageUrl = "https://cdn.example.org/promo/icon.png";
  promo->LoadImage();
  engine->runFrames(2);
  EXPECT_EQ(sdk::localHttp()->requests(), 1);
  ASSERT_TRUE(promo->TextureLoaded);
  EXPECT_EQ(promo->TextureLoaded->width, 64);
}

TEST_F(PromotionTest, ADownloadThatIsNoUsablePictureDrawsNothing) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // 4097 is one pixel over the cap. The first 40 bytes of a PNG hold the whole signature and
  // header chunk (33 bytes), so the damaged picture has a readable size and fails only later.
  const Case cases[] = {
      {"not a picture", "<html>moved</html>"},
      {"wider than the cap", png(4097, 1)},
      {"a damaged picture", png(8, 8).substr(0, 40)},
  };
  for (const Case& c : cases) {
    // Each case first loads a good picture, which proves that the failed download also clears the
    // texture shown before.
    serve("icon.png", png(8, 8));
    promo->CrossPromotionUrl = "https://example.org/app";
    promo->ImageUrl = "https://example.org/icon.png";
    promo->LoadImage();
    engine->runFrames(2);
    ASSERT_TRUE(promo->TextureLoaded) << c.name;
    serve("icon.png", c.bytes);
    promo->LoadImage();
    engine->runFrames(2);
    EXPECT_FALSE(promo->TextureLoaded) << c.name;
  }
  EXPECT_TRUE(PromotionManager::DecodeImage(png(4096, 1))) << "the cap itself is allowed";
}

TEST_F(PromotionTest, ClickCountsAndOpensOnlyWebOrStoreLinks) {
  promo->CrossPromotionUrl = "file:///etc/passwd";
  promo->Click();
  // The click is counted even though this link can't be opened.
  EXPECT_EQ(count("click_cross_promotion"), 1);
  EXPECT_FALSE(sdk::isOpenableLink(promo->CrossPromotionUrl));
}

}  // namespace
}  // namespace services_test
