// MainMenu's notices: on the first menu start of the process, the first remote notice that fits
// the player is shown once; OK opens its link and pays its coin reward.
#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "core/app.h"
#include "core/sl.h"
#include "core/user_data.h"
#include "engine/log.h"
#include "frontend/dynamic_text.h"
#include "frontend/gui_shop.h"
#include "frontend/message_box.h"
#include "menu/main_menu.h"
#include "sdk/links.h"
#include "sdk/remote_config.h"
#include "services/zelt_notification.h"

namespace {

std::string ValueOf(const ZeltNotification& notice, const std::string& key) { return notice.Item(key).value_or(""); }

// The value as an integer; 0 when missing or not a number.
long long NumberOf(const ZeltNotification& notice, const std::string& key) {
  long long n = 0;
  if (!sdk::ParseRemoteInt(ValueOf(notice, key), n)) n = 0;
  return n;
}

// The notice's message in the current language, or nullopt when the notice does not apply: a
// level it names the player does not own (or no level at all), or no text.
std::optional<std::string> MessageOf(const ZeltNotification& notice) {
  if (!ValueOf(notice, "gameProgress").empty()) {
    const long long g = NumberOf(notice, "gameProgress");
    const auto& levels = App::LevelNames();
    if (g < 0 || g >= static_cast<long long>(levels.size())) return std::nullopt;
    if (!App::UserData().GetItemBuyStatus(levels[static_cast<size_t>(g)])) return std::nullopt;
  }
  std::string header = ValueOf(notice, "header_en");
  std::string text = ValueOf(notice, "text_en");
  if (SlLanguage* language = Sl::CurrentLanguage(); language && language->Id == "ru") {
    if (std::string h = ValueOf(notice, "header_ru"); !h.empty()) header = std::move(h);
    if (std::string t = ValueOf(notice, "text_ru"); !t.empty()) text = std::move(t);
  }
  if (text.empty()) return std::nullopt;
  return header.empty() ? text : header + "\n\n" + text;
}

// Adds the reward to the stored coins, saturating, and shows the total on the wallet at once.
void PayCoins(int reward) {
  UserData& user = App::UserData();
  const long long total = std::min<long long>(static_cast<long long>(user.Coins().Value()) + reward, INT_MAX);
  user.Coins().SetAndSave(static_cast<int>(total));
  if (GuiShop* shop = GuiShop::instance.get())
    if (DynamicText* counter = shop->_coinsText.get()) counter->SetValue(static_cast<int>(total));
}

}  // namespace

engine::Routine MainMenu::Notifications() {
  using namespace std::chrono_literals;
  ZeltNotificate::Init(main_menu_tuning::kNoticesApp, 24h, false);
  co_await ZeltNotificate::Load(main_menu_tuning::kNoticesTimeout, nullptr);

  // Kept by the dialog's buttons, which may run after this routine has ended with its owner.
  auto reward = std::make_shared<int>(0);
  bool shown = false;
  for (const ZeltNotification& entry : ZeltNotificate::Notifications) {
    std::optional<std::string> message = MessageOf(entry);
    if (!message) continue;
    const std::string url = ValueOf(entry, "url");
    ZeltNotification notice = entry;
    MessageBox::Show(*message, MessageBoxConfig()
                                   .SetCancelButton(!url.empty())
                                   .SetOkAction([notice, url, reward](const std::string&) mutable {
                                     if (!url.empty()) sdk::openLink(url);
                                     notice.SetCompleted();
                                     // Only a positive reward pays; a larger one than the wallet holds saturates.
                                     *reward = static_cast<int>(std::clamp<long long>(NumberOf(notice, "reward"), 0, INT_MAX));
                                   })
                                   .SetCancelAction([notice](const std::string&) mutable { notice.SetShown(); }));
    shown = true;
    break;
  }
  if (!shown) co_return;

  do co_await engine::wait::EndOfFrame{};
  while (MessageBox::IsShowing());
  if (*reward <= 0) co_return;
  MessageBox::Show(Sl::Format(Sl::GetValue("Reward"), *reward));
  PayCoins(*reward);
}
