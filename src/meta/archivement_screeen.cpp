/*
 * Connects the seven stored achievement kinds to their rows on screen. load resolves the row
 * handles, awake reads the ladders, and start splits the row texts, subscribes to the claims and
 * fills the rows, so it depends on both earlier steps. From then on each enabling refreshes the
 * rows, and a claim comes back from the row through ArchiveReset.
 */
#include "meta/archivement_screeen.h"

#include <nlohmann/json.hpp>

#include "core/sl.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/resources.h"
#include "engine/template_refs.h"
#include "frontend/off_bg_game.h"
#include "meta/archievement_row.h"
#include "ui/button.h"
#include "ui/rect_transform.h"

namespace {

constexpr const char* kOwner = "Achievements";
constexpr const char* kLadderFile = "Config/Achievements";

}  // namespace

void ArchivementScreeen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  std::string back = engine::get<std::string>(f, "backButton", ""), list = engine::get<std::string>(f, "rectListArchive", "");
  std::vector<std::string> rows;
  if (auto it = f.find("rows"); it != f.end() && it->is_array())
    for (const auto& r : *it)
      if (r.is_string()) rows.push_back(r.get<std::string>());
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, kOwner);
    resolveInto(back, _backButton);
    resolveInto(list, _rectListArchive);
    // A handle is added for each listed path whether or not it resolved, so a missing row does not
    // shift the others away from their kinds.
    for (const std::string& r : rows) {
      engine::Handle<ArchievementRow> row;
      resolveInto(r, row);
      listArchivement.push_back(row);
    }
  });
}

// Without the file the ladders stay empty, Refresh returns invalid views, and the rows keep the
// texts of their design.
void ArchivementScreeen::awake() {
  if (auto file = engine().resources().json(kLadderFile)) {
    ladders = achievements::Ladders::Parse(*file);
  } else {
    engine::log::warn("{}: \"{}\" is missing; the rows stay blank", kOwner, kLadderFile);
  }
}

void ArchivementScreeen::start() {
  engine::Handle<ArchivementScreeen> self(this);
  for (size_t row = 0; row < listArchivement.size() && row < achievements::kKinds; ++row) {
    ArchievementRow* r = listArchivement[row].get();
    if (!r) continue;
    // The halves are stored on the row because both ArchiveCheck and the row's own ClickClaim
    // build the text around a target. "Break {0} bones" becomes "Break " and " bones".
    auto [s1, s2] = achievements::SplitAtTarget(Sl::GetValue(ladders.textKeys[row]));
    r->s1 = s1;
    r->s2 = s2;
    // The row number is captured because the signal carries just the tier, which does not tell the
    // kinds apart.
    claimListeners_.push_back(r->OnClickClaim.add([self, row](int current) {
      if (self) self->ArchiveReset(static_cast<int>(row), current);
    }));
  }
  if (ui::Button* b = _backButton.get())
    backListener_ = b->onClick.add([self] {
      if (self) self->Back();
    });
  RefreshAll();
}

void ArchivementScreeen::onEnable() {
  if (ui::RectTransform* list = _rectListArchive.get()) list->anchoredPosition = {0, 0};
  // Before start the row texts are not split yet; start refreshes then.
  if (!claimListeners_.empty()) RefreshAll();
}

void ArchivementScreeen::onDestroy() {
  for (size_t row = 0; row < listArchivement.size() && row < claimListeners_.size(); ++row)
    if (ArchievementRow* r = listArchivement[row].get()) r->OnClickClaim.remove(claimListeners_[row]);
  if (ui::Button* b = _backButton.get()) b->onClick.remove(backListener_);
}

void ArchivementScreeen::RefreshAll() {
  for (int row = 0; row < achievements::kKinds; ++row) ArchiveCheck(row);
}

// Does nothing for a row number outside the list or a row that did not resolve. An empty ladder
// leaves the row's present texts in place.
void ArchivementScreeen::ArchiveCheck(int row) {
  if (row < 0 || static_cast<size_t>(row) >= listArchivement.size()) return;
  ArchievementRow* r = listArchivement[static_cast<size_t>(row)].get();
  if (!r) return;
  const achievements::RowView v = achievements::Refresh(row, ladders.tiers[static_cast<size_t>(row)]);
  if (!v.valid) return;
  r->SetArchivement(v.shownTier, r->s1 + std::to_string(v.target) + r->s2, v.progress, v.coin, v.claimable);
  r->SetArchivementNext(v.targetNext, v.coinNext);
}

// Indexes the ladders unchecked, so row must be below kKinds, as the loop in start ensures. The
// reset has to come before the refresh, which reads the stored state again. Rows other than the
// score row keep the texts ClickClaim wrote until the next refresh.
void ArchivementScreeen::ArchiveReset(int row, int current_archive) {
  achievements::ResetAfterClaim(row, ladders.tiers[static_cast<size_t>(row)], current_archive);
  if (row == 1) ArchiveCheck(row);  // the score row shows its kept surplus at once
}

// Hides the screen without destroying it, so the listeners stay connected and the next opening
// goes through onEnable.
void ArchivementScreeen::Back() {
  gameObject().setActive(false);
  if (OffBgGame* bg = OffBgGame::instance.get()) bg->SetOffBackground();
}
