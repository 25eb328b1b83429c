#pragma once
// The one modal dialog of a scene: a message, up to three buttons, an optional name field and a
// row with the sound and slow-motion switches (shown by the game's pause dialog). Made from the
// template "UI/MessageBox" on the first Show of a scene and gone with the scene.
//
// Only one dialog is up at a time: a Show while the dialog is showing, shown or still hiding is
// dropped with all its callbacks. A button press runs OnHideStartAction, then the button's own
// action; when the hide animation has ended the dialog is deactivated and OnHideEndAction runs,
// so the next dialog of a chain is opened from there. The animations run in real time.
//
// The name field keeps letters of any script, decimal digits and plain spaces, at most
// kMaxInputCharacters characters.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frontend/message_box_config.h"

namespace ui {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace ui

namespace message_box_tuning {
constexpr int kMaxInputCharacters = 40;
constexpr const char* kTemplate = "UI/MessageBox";
}  // namespace message_box_tuning

class MessageBox : public engine::Component {
 public:
  engine::Handle<ui::Image> _black;
  engine::Handle<ui::RectTransform> _window;
  engine::Handle<ui::Text> _text;
  engine::Handle<ui::InputField> _inputField;
  engine::Handle<ui::Button> _okButton, _cancelButton, _additionalButton;
  float _showTime = 0.5f;
  float _hideTime = 0.5f;
  engine::Handle<engine::GameObject> buttonSoundSlow;
  engine::Handle<ui::Button> buttonSound, buttonSlow;
  engine::Handle<ui::Image> soundOn, soundOff, slowOn, slowOff;

  static void Show(const std::string& text, const MessageBoxConfig* config = nullptr);
  static void Show(const std::string& text, const MessageBoxConfig& config) { Show(text, &config); }
  static bool IsShowing();
  static void HideButton(bool visible);
  // The dialog of the current scene, if made (tests and the pause dialog's toggles).
  static MessageBox* Instance() { return _instance.get(); }

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  const MessageBoxConfig& config() const { return _config; }
  const std::string& fieldText() const;

 private:
  static void make();
  void Hide(bool ok);
  void wire();
  void showToggleIcons();
  static ui::Text* captionOf(ui::Button* button);

  static inline engine::Handle<MessageBox> _instance;
  static inline MessageBoxConfig _config;
  static inline std::string _okDefaultText, _cancelDefaultText, _inputDefaultText;
  static inline engine::Color _backColor, _backColorTransparent;
  static inline bool _interactable = false;
};
