// ReplayScene's save: the name dialog and its three follow-up dialogs.
#include "core/app.h"
#include "engine/log.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"

namespace {

// A dialog with one OK button that opens the name dialog again when it has gone.
void thenAskAgain(const std::string& text) {
  engine::Handle<ReplayScene> scene = ReplayScene::Instanse;
  MessageBox::Show(text, MessageBoxConfig().SetOnHideEndAction([scene](bool, const std::string&) {
    if (ReplayScene* s = scene.get()) s->SaveDialog();
  }));
}

}  // namespace

void ReplayScene::SaveDialog() {
  engine::Handle<ReplayScene> self(this);
  auto answer = [self](bool ok, const std::string& typed) {
    ReplayScene* scene = self.get();
    if (!scene || !ok) return;
    // Files are named by the clean name; the list keys entries by it too, so both agree.
    const std::string name = ReplaySystem::ReplayManager::CorrectName(typed);
    if (name.empty()) {
      thenAskAgain(Sl::GetValue("ReplayEmptyDialog"));
      return;
    }
    if (ReplaySystem::ReplayManager::CheckReplayExist(name)) {
      thenAskAgain(Sl::Format(Sl::GetValue("ReplayExistsDialog"), typed));
      return;
    }
    const auto& data = App::ReplayData();
    if (!ReplaySystem::ReplayManager::SaveReplay(name, App::Replay().get(), data ? &*data : nullptr)) {
      MessageBox::Show(Sl::GetValue("NotEnoughMemoryDialog"));
      return;
    }
    // An entry whose files went away meanwhile is replaced, not added twice.
    auto& saved = App::ReplaysData();
    if (saved.erase(name)) engine::log::info("Replay {} replaces a listed replay whose files were gone", name);
    if (data) {
      saved.add(name, *data);
      App::SortReplaysData();
    }
    if (MyButton* save = scene->_saveButton.get()) save->gameObject().setActive(false);
  };
  MessageBox::Show(Sl::GetValue("SaveReplayDialog"),
                   MessageBoxConfig().SetCancelButton(true).SetInputField(true).SetOnHideEndAction(answer));
}
