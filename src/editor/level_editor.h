#pragma once
// LevelEditor: the controller of the "LevelEditor" scene. It edits App::CustomLevel: a start
// zone and the items placed from the palette, each a LevelItem under the editor's object in
// placement order. It wires the camera, the handles, the palette, the properties and options
// panels, the start zone and the grid, and saves the level with its thumbnail.
//
// Saving writes the new file first; only once it exists is a file under an older name removed
// and the best score moved to the new name, so a failed write leaves the stored level as it was.
//
// Template fields (paths below the scene's root): "cameraScrollAndZoom", "stickmanZone",
// "selectedItemPanel", "levelEditorItemPanel", "levelEditorItemPropertiesPanel",
// "levelEditorOptionsPanel", "levelEditorOptionsButton", "grid".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace render {
class SpriteRenderer;
}
namespace ui {
class Button;
}
class CameraScrollAndZoom;
class LevelEditorItemPanel;
class LevelEditorItemPropertiesPanel;
class LevelEditorOptionsPanel;
class LevelItem;
class LevelItemInfo;
class SelectedItemPanel;
struct LevelItemState;

namespace level_editor_tuning {
constexpr const char* kItemsFolder = "LevelEditorItemsRenew";
constexpr float kCameraZ = -30;
constexpr int kThumbnailWidth = 480;
constexpr int kThumbnailHeight = 360;
constexpr float kEmptyFramingOrtho = 14;  // a new level's camera size, for a level with no items
}  // namespace level_editor_tuning

class LevelEditor : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void update() override;
  void onDestroy() override;

  LevelItem* LoadItem(const std::string& levelItemName);
  void AddLevelItem(const std::string& levelItemName);
  void SelectLevelItem(LevelItem& item);
  void UnselectLevelItem();
  void OnLevelItemClicked(LevelItem& item);
  void OnCloneItemClicked();
  void OnDeleteItemClicked();
  void OnSaveLevelClicked();
  void OnOptionsClicked();
  void LoadLevel(const std::vector<std::shared_ptr<LevelItemInfo>>& records);
  // PNG of the level's thumbnail; empty when no picture can be taken.
  std::vector<uint8_t> GetScreenshot();

  // The framing of a thumbnail: the centre and half the larger side of the rectangle holding
  // the origin and every placed item's editing shape (zero size: the new level's camera size).
  struct Framing {
    float x = 0, y = 0, ortho = 0;
  };
  Framing ThumbnailFraming() const;

  const std::vector<engine::Handle<LevelItem>>& LevelItems() const { return _levelItems; }
  LevelItem* Selected() const { return _levelItem.get(); }
  LevelItem* StickmanZone() const { return _stickmanZone.get(); }
  int GridStep() const { return _ortho; }
  const std::vector<std::string>& TemplateNames() const { return _templateNames; }

 private:
  std::vector<LevelItemState> LiveStates() const;
  bool ZoneIntersected() const;
  void Track(LevelItem& item);

  engine::Handle<CameraScrollAndZoom> _cameraScrollAndZoom;
  engine::Handle<LevelItem> _stickmanZone;
  engine::Handle<SelectedItemPanel> _selectedItemPanel;
  engine::Handle<LevelEditorItemPanel> _levelEditorItemPanel;
  engine::Handle<LevelEditorItemPropertiesPanel> _levelEditorItemPropertiesPanel;
  engine::Handle<LevelEditorOptionsPanel> _levelEditorOptionsPanel;
  engine::Handle<ui::Button> _levelEditorOptionsButton;
  engine::Handle<render::SpriteRenderer> _grid;
  std::vector<engine::Handle<LevelItem>> _levelItems;
  std::map<std::string, std::string> _levelItemTemplates;  // lower-case name -> template name
  std::vector<std::string> _templateNames;                 // palette order
  engine::Handle<LevelItem> _levelItem;
  int _ortho = 0;

  struct Subscription {
    engine::Handle<LevelItem> item;
    engine::Signal<LevelItem&>::Id token;
  };
  std::vector<Subscription> _clicks;
  engine::Signal<>::Id _cloneToken = 0, _deleteToken = 0, _saveToken = 0;
  int _optionsListener = 0;
};
