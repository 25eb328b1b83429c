// The editor's save and its thumbnail.
#include <algorithm>

#include "core/app.h"
#include "core/user_data.h"
#include "editor/camera_scroll_and_zoom.h"
#include "records/custom_level.h"
#include "records/custom_levels_manager.h"
#include "editor/level_editor.h"
#include "editor/level_editor_item_panel.h"
#include "editor/level_editor_options_panel.h"
#include "editor/level_item.h"
#include "editor/screenshot_and_blur.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "physics/collider.h"
#include "physics/world.h"
#include "render/camera.h"
#include "render/render_target.h"
#include "render/sprite_renderer.h"
#include "ui/button.h"

using namespace level_editor_tuning;

// Takes a snapshot of the items that still exist; handles of deleted items are skipped, so the
// result can be shorter than _levelItems. Only the angle about z is kept as rotation.
std::vector<LevelItemState> LevelEditor::LiveStates() const {
  std::vector<LevelItemState> out;
  for (const auto& h : _levelItems) {
    const LevelItem* item = h.get();
    if (!item) continue;
    const engine::Transform& t = item->transform();
    LevelItemState s;
    s.Name = item->Name();
    s.Position = t.position();
    s.Rotation = {0, 0, t.angle()};
    s.Scale = t.localScale();
    s.Speed = item->CurrentSpeed();
    s.IsKinematic = item->IsKinematic();
    s.IsIntersected = item->IsIntersected();
    out.push_back(std::move(s));
  }
  return out;
}

bool LevelEditor::ZoneIntersected() const {
  const LevelItem* zone = _stickmanZone.get();
  return zone && zone->IsIntersected();
}

// Copies the scene into the current CustomLevel, takes a thumbnail and writes the file. The old
// name and image are kept aside so that a failed write can be undone in memory. Without a current
// level it does nothing.
void LevelEditor::OnSaveLevelClicked() {
  const std::shared_ptr<CustomLevel> level = App::CustomLevel();
  if (!level) return;
  level->FillLevelItems(LiveStates(), ZoneIntersected());
  if (const LevelItem* zone = _stickmanZone.get()) level->StickmanZonePosition = CustomVector3(zone->transform().position());
  if (CameraScrollAndZoom* cam = _cameraScrollAndZoom.get()) {
    level->CameraPosition = CustomVector3(cam->transform().position());
    if (render::Camera* camera = cam->Camera()) level->CameraOrtho = camera->orthographicSize();
  }
  auto& levels = App::CustomLevels();
  // Taken out here and appended again below, so a saved level moves to the end of the list and is
  // not listed twice.
  std::erase(levels, level);

  const std::string oldName = level->Name;
  const LevelEditorOptionsPanel* options = _levelEditorOptionsPanel.get();
  const std::string newName = options ? options->LevelName() : oldName;
  // Asked before saving: with an unchanged name, the file would exist afterwards in either case.
  const bool oldFileExists = CustomLevelsManager::CheckLevelExist(oldName);
  const CustomLevel::ImageBytes oldImage = level->Image;

  std::vector<uint8_t> png = GetScreenshot();
  // An empty screenshot means none could be taken, and the level then keeps its previous
  // thumbnail.
  level->Update(newName, png.empty() ? oldImage : std::make_shared<const std::vector<uint8_t>>(std::move(png)));

  // The new file first: the old file and the best score go only once it exists.
  if (CustomLevelsManager::SaveLevel(level.get())) {
    // Corrected names are compared because two different labels can correct to the same name.
    // Deleting the old level would then remove the file just written.
    const bool renamed = CustomLevelsManager::CorrectName(oldName) != CustomLevelsManager::CorrectName(newName);
    if (renamed && oldFileExists) {
      CustomLevelsManager::DeleteLevel(oldName);
      UserData& user = App::UserData();
      // The record is read before it is removed, then stored under the new name, so a rename keeps
      // the best score.
      const int score = user.GetLevelRecord("Custom" + oldName);
      user.RemoveLevelRecord("Custom" + oldName);
      user.SetAndSaveLevelRecord("Custom" + newName, score);
    }
    levels.push_back(level);
    return;
  }
  // Nothing stored changed: the level keeps the name of its file (the label keeps the new one,
  // so the next save tries again) and stays listed while that file exists.
  level->Update(oldName, oldImage);
  if (oldFileExists) levels.push_back(level);
  MessageBox::Show(Sl::GetValue("NotEnoughMemoryDialog"));
}

// Finds the centre and half-extent of a rectangle around the items' editing shapes. It starts as a
// point at the origin, so the origin stays in the picture. Shapes spanning x 2 to 10 and y 1 to 5
// give a rectangle from (0, 0) to (10, 5), so the centre is (5, 2.5) and the size is 5.
LevelEditor::Framing LevelEditor::ThumbnailFraming() const {
  // Brings the physics shapes up to date with moved transforms before their bounds are read.
  if (physics::World* world = physics::World::of(engine())) world->syncTransforms();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the empty rectangle at the origin
  for (const auto& h : _levelItems) {
    const LevelItem* item = h.get();
    const physics::Collider* c = item ? item->Collider() : nullptr;
    if (!c) continue;
    physics::Bounds b = c->bounds();
    x0 = std::min(x0, b.min.x);
    y0 = std::min(y0, b.min.y);
    x1 = std::max(x1, b.max.x);
    y1 = std::max(y1, b.max.y);
  }
  Framing f{(x0 + x1) / 2, (y0 + y1) / 2, std::max(x1 - x0, y1 - y0) / 2};
  // With no shapes the extent is 0, which a camera cannot use as its size.
  if (!(f.ortho > 0)) f.ortho = kEmptyFramingOrtho;
  return f;
}

// Borrows the editor camera for one render: hides the editing aids, frames the items, takes the
// shot and puts everything back before encoding. Returns an empty vector when there is no camera
// or no render target, which the save reads as "keep the old image".
std::vector<uint8_t> LevelEditor::GetScreenshot() {
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  render::Camera* camera = cam ? cam->Camera() : nullptr;
  if (!camera) return {};
  LevelItem* zone = _stickmanZone.get();
  // The stickman zone is hidden unless it overlaps something, so an intersected zone remains
  // visible in the thumbnail. Null entries stand for missing objects and are skipped by both
  // loops.
  engine::GameObject* hidden[] = {
      _levelEditorOptionsButton ? &_levelEditorOptionsButton->gameObject() : nullptr,
      _levelEditorOptionsPanel ? &_levelEditorOptionsPanel->gameObject() : nullptr,
      _levelEditorItemPanel ? &_levelEditorItemPanel->gameObject() : nullptr,
      _grid ? &_grid->gameObject() : nullptr,
      zone && !zone->IsIntersected() ? &zone->gameObject() : nullptr};
  bool wasActive[std::size(hidden)];
  for (size_t i = 0; i < std::size(hidden); ++i) {
    // The earlier state is recorded so that a panel that was already closed does not pop open
    // after the shot.
    wasActive[i] = hidden[i] && hidden[i]->activeSelf();
    if (hidden[i]) hidden[i]->setActive(false);
  }
  engine::Transform& t = camera->transform();
  const engine::Vec3 position = t.position();
  const float size = camera->orthographicSize();
  const Framing f = ThumbnailFraming();
  // Only x and y move; the camera keeps its depth.
  t.setPosition(engine::Vec3{f.x, f.y, position.z});
  camera->setOrthographicSize(f.ortho);

  std::unique_ptr<render::RenderTarget> shot = ScreenshotAndBlur::GetScreenshot(*camera, kThumbnailWidth, kThumbnailHeight);

  // Size and position go back to the user's view, so saving does not disturb scrolling or zoom.
  camera->setOrthographicSize(size);
  t.setPosition(position);
  for (size_t i = 0; i < std::size(hidden); ++i)
    if (hidden[i]) hidden[i]->setActive(wasActive[i]);
  if (zone) zone->gameObject().setActive(true);
  return shot ? shot->encodePng() : std::vector<uint8_t>{};
}
