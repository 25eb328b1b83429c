#pragma once
// The data hub over fixture catalogues with a data folder four levels below a temp home, so the
// backup ("/../../../../Kavrillo.bak") lands in that home and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "support/temp_dir.h"

namespace backup_test {

class BackupHubTest : public hub_test::HubTest {
 protected:
  BackupHubTest() { io::setDataFolder(dataFolder()); }
  ~BackupHubTest() override { io::setFailBeforeRenameForTests(false); }

  // Catalogues with prices above 0 (free items would be owned at set-up), a vehicle named
  // exactly "None" and a prop whose name merely contains it.
  void startWithCatalogues() {
    addShopItem("LevelsRenew", "Yard", "Level", 300);
    addShopItem("LevelsRenew", "Canyon", "Level", 500);
    addShopItem("propsVer", "Saw", "Prop", 200);
    addShopItem("propsVer", "NoneSaw", "Prop", 250);
    addShopItem("VehiclesRuvo", "None", "Vehicle", 1);
    addShopItem("VehiclesRuvo", "Buggy", "Vehicle", 800);
    addShopItem("DollsRuvo", "Stick", "Doll", 100);
    addShopItem("DollsRuvo", "Wirior", "Doll", 7000);
    startEngine();
    App::Init();
  }

  std::filesystem::path home() const { return home_.path(); }
  std::filesystem::path dataFolder() const { return home() / "one" / "two" / "three" / "files"; }
  std::filesystem::path backupFile() const { return home() / "Kavrillo.bak"; }
  std::filesystem::path levelsFolder() const { return dataFolder() / "CustomLevels"; }

  // The file names directly in a folder, sorted.
  static std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder, ec))
      if (e.is_regular_file()) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  testing_support::TempDir home_{"backup"};
};

}  // namespace backup_test
