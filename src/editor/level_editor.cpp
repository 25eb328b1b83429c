/*
 * Runs an editing session on the level held in App::CustomLevel. start builds the template table
 * and the palette, then loads the stored items and wires the panels. Items come in through
 * LoadItem, whether loaded, added or cloned, which also subscribes to their clicks. _levelItem
 * holds the one selected item, and the properties panel and the handles are shown or hidden along
 * with it. The level's records are brought up to date from the live items when the options panel
 * is opened.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/app.h"
#include "editor/camera_scroll_and_zoom.h"
#include "records/custom_level.h"
#include "editor/level_editor_item_panel.h"
#include "editor/level_editor_item_properties_panel.h"
#include "editor/level_editor_options_panel.h"
#include "editor/level_item.h"
#include "editor/selected_item_panel.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "core/music_manager.h"
#include "engine/template_refs.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "services/brevak_bridge.h"
#include "ui/button.h"

using namespace level_editor_tuning;

namespace {

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The palette order of an item template, read from its LevelItem without building it.
int OrderOf(const nlohmann::json& tree) {
  // A template without a component array, without a LevelItem or without an order counts as 0.
  if (const auto it = tree.find("components"); it != tree.end() && it->is_array())
    for (const auto& c : *it)
      if (c.value("type", "") == "LevelItem") return c.value("order", 0);
  return 0;
}

}  // namespace

// The references found here may stay empty; the code below checks each one before using it.
void LevelEditor::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  using engine::refs::ResolveComponent;
  ResolveComponent(f, "cameraScrollAndZoom", ctx, _cameraScrollAndZoom);
  ResolveComponent(f, "stickmanZone", ctx, _stickmanZone);
  ResolveComponent(f, "selectedItemPanel", ctx, _selectedItemPanel);
  ResolveComponent(f, "levelEditorItemPanel", ctx, _levelEditorItemPanel);
  ResolveComponent(f, "levelEditorItemPropertiesPanel", ctx, _levelEditorItemPropertiesPanel);
  ResolveComponent(f, "levelEditorOptionsPanel", ctx, _levelEditorOptionsPanel);
  ResolveComponent(f, "levelEditorOptionsButton", ctx, _levelEditorOptionsButton);
  ResolveComponent(f, "grid", ctx, _grid);
}

void LevelEditor::start() {
  engine().time().timeScale = 1;
  MusicManager::Init();
  MusicManager::StopMusic(false);
  App::Init();
  if (SelectedItemPanel* p = _selectedItemPanel.get()) {
    if (!p->_cameraScrollAndZoom) p->_cameraScrollAndZoom = _cameraScrollAndZoom;  // the canvas is its own template
    p->Hide();
  }

  // The palette: every item template, by its order.
  struct Entry {
    int order;
    std::string name;
  };
  std::vector<Entry> entries;
  for (const std::string& name : engine().resources().list(kItemsFolder)) {
    auto tree = engine().resources().json(std::string(kItemsFolder) + "/" + name);
    // A template whose data cannot be read is left out of the palette and of the name table, so
    // LoadItem will not find it either.
    if (tree) entries.push_back({OrderOf(*tree), name});
  }
  // Equal orders fall back to the name, so the palette does not depend on the order in which the
  // folder is listed: (2, "b"), (1, "c"), (2, "a") becomes c, a, b.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.name < b.name; });
  for (const Entry& e : entries) {
    // The lower-case key lets a stored name match in any case, while the value keeps the
    // template's own spelling for the resource path.
    _levelItemTemplates[engine::Resources::lower(e.name)] = e.name;
    _templateNames.push_back(e.name);
    if (LevelEditorItemPanel* palette = _levelEditorItemPanel.get()) {
      palette->SetLevelEditor(this);
      palette->AddItemIcon(e.name);
    }
  }

  // This has to follow the loop above: LoadItem looks names up in _levelItemTemplates, and with an
  // empty table each stored item would be refused.
  if (App::CustomLevel()) LoadLevel(App::CustomLevel()->LevelItemsInfo);
  else App::CustomLevel() = std::make_shared<CustomLevel>("CustomLevel");

  if (ui::Button* b = _levelEditorOptionsButton.get()) _optionsListener = b->onClick.add([this] { OnOptionsClicked(); });
  // The start zone is tracked for clicks but not added to _levelItems, so it can be selected
  // without counting as a placed item.
  if (LevelItem* zone = _stickmanZone.get()) Track(*zone);
  if (LevelEditorItemPropertiesPanel* props = _levelEditorItemPropertiesPanel.get()) {
    _cloneToken = props->OnCloneItemClicked.add([this] { OnCloneItemClicked(); });
    _deleteToken = props->OnDeleteItemClicked.add([this] { OnDeleteItemClicked(); });
    props->gameObject().setActive(false);
  }
  if (LevelEditorOptionsPanel* options = _levelEditorOptionsPanel.get())
    _saveToken = options->OnSaveLevelClicked.add([this] { OnSaveLevelClicked(); });
  if (BrevakBridge::instance) BrevakBridge::instance->LogEvent("Play_editor_mode");
}

// Subscribes to the item's clicks and keeps the token beside a handle, because the listener
// captures this and has to be removed when the item is deleted or the editor is destroyed.
void LevelEditor::Track(LevelItem& item) {
  engine::Handle<LevelItem> h(&item);
  _clicks.push_back({h, item.OnLevelItemClicked.add([this](LevelItem& clicked) { OnLevelItemClicked(clicked); })});
}

// Creates an item under the editor's object, tracks it and appends it to _levelItems, but does not
// select or place it. Returns null, after a warning, for an unknown name or a template without a
// LevelItem, so callers have to check.
LevelItem* LevelEditor::LoadItem(const std::string& levelItemName) {
  auto it = _levelItemTemplates.find(engine::Resources::lower(levelItemName));
  if (it == _levelItemTemplates.end()) {
    engine::log::warn("LevelEditor: no item template is named \"{}\"", levelItemName);
    return nullptr;
  }
  engine::GameObject* g = engine().instantiate(std::string(kItemsFolder) + "/" + it->second, &gameObject());
  LevelItem* item = g ? g->getComponent<LevelItem>() : nullptr;
  if (!item) {
    engine::log::warn("LevelEditor: the item template \"{}\" has no LevelItem", it->second);
    if (g) engine().destroy(g);
    return nullptr;
  }
  Track(*item);
  _levelItems.emplace_back(item);
  return item;
}

void LevelEditor::AddLevelItem(const std::string& levelItemName) {
  LevelItem* item = LoadItem(levelItemName);
  if (!item) return;
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  engine::Vec3 at = cam ? cam->transform().position() : engine::Vec3{};
  engine::Transform& t = item->transform();
  // The item appears at the camera's x and y, or at the origin without a camera. Its z stays as
  // the template set it, since the camera's own depth is no place for an item.
  t.setPosition(engine::Vec3{at.x, at.y, t.position().z});
  SelectLevelItem(*item);
}

void LevelEditor::SelectLevelItem(LevelItem& item) {
  _levelItem = &item;
  if (LevelEditorItemPropertiesPanel* props = _levelEditorItemPropertiesPanel.get()) {
    props->SetItem(item);
    // The start zone cannot be cloned or deleted, so its selection hides the properties panel and
    // shows only the handles.
    props->gameObject().setActive(!item.IsStickmanZone());
  }
  if (SelectedItemPanel* panel = _selectedItemPanel.get()) panel->Show(item);
}

void LevelEditor::UnselectLevelItem() {
  _levelItem.reset();
  if (SelectedItemPanel* panel = _selectedItemPanel.get()) panel->Hide();
  if (LevelEditorItemPropertiesPanel* props = _levelEditorItemPropertiesPanel.get())
    props->gameObject().setActive(false);
}

void LevelEditor::OnLevelItemClicked(LevelItem& item) {
  if (_levelItem.get() == &item) return;
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  // A click outside the camera's zone must not change the selection. Without a camera controller
  // there is no zone to ask, and the click is accepted.
  if (cam && !cam->PointerInZone()) return;
  SelectLevelItem(item);
}

void LevelEditor::OnCloneItemClicked() {
  LevelItem* selected = _levelItem.get();
  if (!selected || selected->IsStickmanZone()) return;
  LevelItem* clone = LoadItem(selected->Name());
  if (!clone) return;
  const engine::Transform& t = selected->transform();
  // The copy is set one unit right and up, so that it does not cover its source: an item at (4, 2)
  // gives a clone at (5, 3). Only the turn about z is carried over.
  clone->SetItem(t.position() + engine::Vec3{1, 1, 0}, {0, 0, t.angle()}, t.localScale(), selected->CurrentSpeed());
  SelectLevelItem(*clone);
}

void LevelEditor::OnDeleteItemClicked() {
  LevelItem* selected = _levelItem.get();
  if (!selected || selected->IsStickmanZone()) return;
  // The subscriptions go while the item is still alive, since its signal is needed to remove them.
  // erase returns the next entry, so the iterator advances by hand only when nothing was erased.
  for (auto it = _clicks.begin(); it != _clicks.end();)
    if (it->item.get() == selected) {
      selected->OnLevelItemClicked.remove(it->token);
      it = _clicks.erase(it);
    } else {
      ++it;
    }
  if (SelectedItemPanel* panel = _selectedItemPanel.get()) panel->Hide();
  if (LevelEditorItemPropertiesPanel* props = _levelEditorItemPropertiesPanel.get())
    props->gameObject().setActive(false);
  // Handles that have already become empty are dropped in the same pass.
  std::erase_if(_levelItems, [&](auto& h) { return h.get() == selected || !h.get(); });
  engine().destroy(&selected->gameObject());
  _levelItem.reset();
}

void LevelEditor::LoadLevel(const std::vector<std::shared_ptr<LevelItemInfo>>& records) {
  _levelItems.clear();
  const std::shared_ptr<CustomLevel>& level = App::CustomLevel();
  if (!level) return;
  if (LevelItem* zone = _stickmanZone.get()) {
    engine::Vec3 at = level->StickmanZonePosition.ToVector3();
    // A stored position that is not finite is replaced by the one a newly made level has.
    if (!finite(at)) at = CustomLevel().StickmanZonePosition.ToVector3();
    // The zone takes only its position from the level; its rotation and speed are set to zero and
    // its scale is kept.
    zone->SetItem(at, {}, zone->transform().localScale(), 0);
  }
  if (CameraScrollAndZoom* cam = _cameraScrollAndZoom.get()) {
    engine::Vec3 p = level->CameraPosition.ToVector3();
    // Only x and y are tested, because the stored z is never used: the camera goes to kCameraZ in
    // either case. With a bad x or y it stays where it is in the plane.
    if (std::isfinite(p.x) && std::isfinite(p.y)) cam->transform().setPosition(cam->ClampToArea({p.x, p.y, kCameraZ}));
    else cam->transform().setPosition(engine::Vec3{cam->transform().position().x, cam->transform().position().y, kCameraZ});
    // A size that is zero, negative or not finite is ignored, and the camera keeps the one it has.
    if (render::Camera* camera = cam->Camera(); camera && std::isfinite(level->CameraOrtho) && level->CameraOrtho > 0)
      camera->setOrthographicSize(level->CameraOrtho);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const LevelItemInfo* r = records[i].get();
    if (!r) continue;
    const engine::Vec3 pos = r->Position.ToVector3(), rot = r->Rotation.ToVector3(), scale = r->Scale.ToVector3();
    if (!finite(pos) || !finite(rot) || !finite(scale)) {
      engine::log::warn("LevelEditor: item {} (\"{}\") of \"{}\" has a value that is not a number; skipped", i + 1,
                        r->Name, level->Name);
      continue;
    }
    // A null result needs no message here, as LoadItem has already logged the reason.
    if (LevelItem* item = LoadItem(r->Name)) item->SetItem(pos, rot, scale, r->Speed);
  }
}

void LevelEditor::update() {
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  render::Camera* camera = cam ? cam->Camera() : nullptr;
  if (camera) {
    // The division is cut to a whole number: a camera size of 14 gives 0, 30 and 59 give 1, and 60
    // gives 2. The tiling is worked out again only when this step changes.
    const int step = static_cast<int>(camera->orthographicSize() / 30);
    if (step != _ortho) {
      if (render::SpriteRenderer* grid = _grid.get()) {
        // A grid 90 units wide repeats its picture 90 times at step 0 and 30 times from step 1 on,
        // which keeps the lines apart when the view is wide.
        const float d = step < 1 ? 1.0f : 3.0f;
        engine::Vec2 s = grid->transform().lossyScale();
        engine::Vec2 size = grid->size();
        // The grid's world size over d: one picture every d world units.
        grid->setTiling({std::fabs(s.x * size.x) / d, std::fabs(s.y * size.y) / d});
      }
      _ortho = step;
    }
  }
  const engine::Input& in = engine().input();
  // A press outside the zone leaves the selection alone, so the panels can act on the selected
  // item.
  if (in.pointerPressed && (!cam || cam->PointerInZone())) UnselectLevelItem();
}

void LevelEditor::OnOptionsClicked() {
  LevelEditorOptionsPanel* options = _levelEditorOptionsPanel.get();
  if (options) {
    if (options->gameObject().activeSelf()) {
      options->Hide();
    } else if (const auto& level = App::CustomLevel()) {
      // The live items are written into the level before the panel opens, so IsValid is read after
      // the level has taken them in.
      level->FillLevelItems(LiveStates(), ZoneIntersected());
      options->Show(level->Name, level->IsValid);
    }
  }
  // The selection is cleared whether the panel was opened, closed or missing.
  UnselectLevelItem();
}

// Removes the listeners that capture this, which would otherwise call into a destroyed editor.
// Items and panels may be gone before the editor is, so each handle is checked first.
void LevelEditor::onDestroy() {
  for (Subscription& s : _clicks)
    if (LevelItem* item = s.item.get()) item->OnLevelItemClicked.remove(s.token);
  _clicks.clear();
  if (LevelEditorItemPropertiesPanel* props = _levelEditorItemPropertiesPanel.get()) {
    props->OnCloneItemClicked.remove(_cloneToken);
    props->OnDeleteItemClicked.remove(_deleteToken);
  }
  if (LevelEditorOptionsPanel* options = _levelEditorOptionsPanel.get()) options->OnSaveLevelClicked.remove(_saveToken);
  if (ui::Button* b = _levelEditorOptionsButton.get()) b->onClick.remove(_optionsListener);
}
