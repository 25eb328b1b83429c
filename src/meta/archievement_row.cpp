/*
 * Shows one achievement tier and handles the tap that claims it. The screen fills the row through
 * SetArchivement and SetArchivementNext; ClickClaim then switches to the next tier's figures by
 * itself, raises OnClickClaim so that the stored state is reset, and pays the coins. The claim
 * flag, set together with the colour and the cover, decides whether a tap counts.
 */
#include "meta/archievement_row.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/template_refs.h"
#include "frontend/window_wallet.h"
#include "ui/button.h"
#include "ui/text.h"

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

void ArchievementRow::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string archivement = path("archivement"), complete = path("complete"), coinText = path("coin"),
              button = path("buttonGet"), cover = path("claimOff");
  // Paths below the row itself, so the screen can hold seven of one design.
  ctx.later([=, this, &ctx] {
    constexpr const char* kOwner = "Achievement row";
    const engine::GameObject* self = &gameObject();
    engine::refs::Into(ctx, kOwner, archivement, _archivement, self);
    engine::refs::Into(ctx, kOwner, complete, _complete, self);
    engine::refs::Into(ctx, kOwner, coinText, _coin, self);
    engine::refs::Into(ctx, kOwner, button, _buttonGet, self);
    claimOff = engine::refs::Find(ctx, cover, self);
  });
}

// The listener holds a handle rather than a raw pointer, so a click that arrives after the row is
// gone does nothing.
void ArchievementRow::start() {
  engine::Handle<ArchievementRow> self(this);
  if (ui::Button* b = _buttonGet.get())
    buttonListener_ = b->onClick.add([self] {
      if (self) self->ClickClaim();
    });
}

void ArchievementRow::onDestroy() {
  if (ui::Button* b = _buttonGet.get()) b->onClick.remove(buttonListener_);
  OnClickClaim.clear();
}

void ArchievementRow::ShowClaimable(bool claimable) {
  claim = claimable;
  if (ui::Text* t = _complete.get()) t->color = claimable ? kGreen : kRed;
  if (engine::GameObject* cover = claimOff.get()) cover->setActive(!claimable);
}

void ArchievementRow::SetArchivement(int id_, const std::string& archive, const std::string& complete, int coin_,
                                     bool isclaim) {
  id = id_;
  coin = coin_;
  if (ui::Text* t = _archivement.get()) t->setText(archive);
  if (ui::Text* t = _complete.get()) t->setText(complete);
  if (ui::Text* t = _coin.get()) t->setText(std::to_string(coin));
  ShowClaimable(isclaim);
}

// Kept for ClickClaim, which has no access to the ladder and needs the next tier's figures at the
// moment of the tap.
void ArchievementRow::SetArchivementNext(int target_next, int coin_next) {
  targetNext = target_next;
  coinNext = coin_next;
}

void ArchievementRow::ClickClaim() {
  if (!claim) return;
  // Copied first because the OnClickClaim handler may refill this row through SetArchivement,
  // which overwrites coin with the next tier's gift.
  const int paid = coin;
  // Clears the claim flag before anything is raised or paid, so a second tap stops at the check
  // above.
  ShowClaimable(false);
  if (ui::Text* t = _archivement.get()) t->setText(s1 + std::to_string(targetNext) + s2);
  // Assumes an empty counter: a next target of 20 shows as 0\20. A handler that refreshes the row
  // replaces this text.
  if (ui::Text* t = _complete.get()) t->setText("0\\" + std::to_string(targetNext));
  if (ui::Text* t = _coin.get()) t->setText(std::to_string(coinNext));
  // The reset is stored before the coins; the payment's flush then carries both.
  OnClickClaim.emit(id);
  window_wallet::AddCoins(paid);
}
