// A process killed at any frame of a prize-wheel or ticket-wheel spin: the preference file is
// kept after every frame from the tap to well after the win animation, and the game is started
// again on each kept file. Each one holds either nothing of the spin (before the tap) or all of
// it: what was paid and the prize, never one without the other. Within the tap's frame the spin
// is one write.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game_data.h"
#include "meta/reward_fixture.h"
#include "meta/spin_screen.h"
#include "meta/spin_ticket.h"
#include "prefs/process_store.h"

namespace reward_test {
namespace {

// What a restarted game reads of the spin's stored state.
struct Stored {
  int coins = 0, tickets = 0, wonCells = 0, spells = 0, finalWon = 0;
  bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stored& s) {
  return out << "coins " << s.coins << ", tickets " << s.tickets << ", won cells " << s.wonCells << ", spells "
             << s.spells << ", final " << s.finalWon;
}

class QuitMidSpinTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    file_ = prefs::store().file();
  }
  std::string fileBytes() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void keep() {
    std::string b = fileBytes();
    if (kept_.empty() || kept_.back() != b) kept_.push_back(std::move(b));
  }
  // Runs frames for `seconds`, keeping each new state of the file.
  void runKeeping(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      driver().frames(1);
      keep();
    }
  }
  Stored readStored() {
    Stored s;
    s.coins = user().Coins().GetFromFile();
    s.tickets = user().CurrenTicket().GetFromFile();
    for (int id = 0; id < spin_ticket_tuning::kCells; ++id) s.wonCells += user().GetItemSpinBuyStatus(std::to_string(id)) ? 1 : 0;
    s.finalWon = user().GetItemSpinBuyStatus("8") ? 1 : 0;
    s.spells = GameData::QZD_ToolFire.Get() + GameData::QZD_ToolThunder.Get() + GameData::QZD_ToolHole.Get();
    return s;
  }
  // The state a game started on each kept file reads, in order.
  std::vector<Stored> restarts() {
    std::vector<Stored> out;
    std::filesystem::path copy = file_.parent_path() / "killed" / file_.filename();
    std::filesystem::create_directories(copy.parent_path());
    for (const std::string& bytes : kept_) {
      std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
      prefs::openStore(copy);
      out.push_back(readStored());
    }
    prefs::openStore(file_);
    return out;
  }
  // Every kept file after the first holds the spin whole, as the game holds it at the end.
  void expectNothingOrAll(const Stored& before) {
    prefs::store().flush();
    const Stored after = readStored();
    std::vector<Stored> seen = restarts();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), before);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], after) << "kept file " << i;
  }

  std::filesystem::path file_;
  std::vector<std::string> kept_;
};

TEST_F(QuitMidSpinTest, APrizeWheelSpinForCoinsOrAnAdvert) {
  bootAds();
  layout("UI/GuiShop");
  for (const char* button : {"CoinSpin", "VideoSpin"}) {
    SCOPED_TRACE(button);
    kept_.clear();
    auto* s = layout(spin_tuning::kTemplate)->getComponent<SpinScreen>();
    ASSERT_NE(s, nullptr);
    driver().frames(2);
    user().Coins().SetAndSave(1000);
    const Stored before = readStored();
    keep();
    if (std::string(button) == "VideoSpin") nextAdverts({sdk::ShowScript::Granted});
    ASSERT_TRUE(driver().click(std::string("SpinScreen(Clone)/Buttons/") + button));
    keep();
    for (int i = 0; i < 60 && !s->spinning; ++i) runKeeping(1.0 / 60);  // the advert plays first
    ASSERT_TRUE(s->spinning);
    EXPECT_EQ(kept_.size(), 2u) << "the price and the prize in one write";
    for (int i = 0; i < 30 && s->spinning; ++i) runKeeping(1);
    ASSERT_FALSE(s->spinning);
    runKeeping(1);
    expectNothingOrAll(before);
    engine().destroy(&s->gameObject());
    driver().frames(1);
  }
}

TEST_F(QuitMidSpinTest, ATicketWheelSpinAndTheEighthWithItsFinalGift) {
  for (int openCells : {3, 1}) {
    SCOPED_TRACE(openCells);
    kept_.clear();
    for (int id = 0; id <= 8; ++id) user().SetAndSaveSpinItemBuyStatus(std::to_string(id), id < 8 - openCells);
    user().CurrenTicket().SetAndSave(2);
    user().Coins().SetAndSave(0);
    auto* s = layout(spin_ticket_tuning::kTemplate)->getComponent<SpinTicket>();
    ASSERT_NE(s, nullptr);
    driver().frames(1);
    const Stored before = readStored();
    keep();
    const int writes = prefs::store().writeCount();
    s->StartSpin();
    EXPECT_EQ(prefs::store().writeCount(), writes + 1) << "the ticket, the won cell and the prize in one write";
    keep();
    runKeeping(8);
    ASSERT_FALSE(s->spinning);
    expectNothingOrAll(before);
    engine().destroy(&s->gameObject());
    driver().frames(1);
  }
}

}  // namespace
}  // namespace reward_test
