// Every shop item the game ships is named in every text table: the lists show the localized name,
// and a missing entry would show the raw key ("CRASHDUMMY") to the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources.h"
#include "core/sl.h"
#include "core/sl_language.h"

namespace {

class CatalogueTexts : public ::testing::Test {
 protected:
  CatalogueTexts() {
    Sl::ResetForTests(false);
    Sl::LoadTexts(engine::Resources(STICKFALL_RESOURCES));
  }
  ~CatalogueTexts() override { Sl::ResetForTests(); }
};

TEST_F(CatalogueTexts, EveryLevelDollVehicleAndPropIsNamedInEveryLanguage) {
  ASSERT_GE(Sl::GetLanguages().size(), 2u);
  int items = 0;
  for (const char* folder : {"LevelsRenew", "DollsRuvo", "VehiclesRuvo", "propsVer"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(STICKFALL_RESOURCES) / folder)) {
      if (entry.path().extension() != ".json") continue;
      const std::string name = entry.path().stem().string();
      ++items;
      for (const auto& language : Sl::GetLanguages())
        EXPECT_TRUE(language->HasKey(name)) << folder << "/" << name << " has no name in \"" << language->Id << "\"";
    }
  }
  EXPECT_GE(items, 30);  // 10 levels, 6 dolls, 8 vehicles and None, 10 props at the least
}

}  // namespace
