/*
 * Runs one reusable modal dialog, loaded from its template on the first Show and only hidden
 * afterwards. The options, the input lock, the colours and the default captions are static and
 * describe whichever dialog is on display. Show copies the options, fills the controls and grows
 * the window; a button press goes through Hide, which locks input, shrinks the window and reports
 * the result. Show refuses to start while the object is active, so the object's active flag is
 * what marks the dialog as busy.
 */
#include "frontend/message_box.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/templates.h"
#include "engine/log.h"
#include "core/music_manager.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "text/name_cleaning.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/graphic_tweens.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/layout_file.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// fieldText returns a reference, so its fallback has to outlive the call.
const std::string kEmpty;

}  // namespace

void MessageBox::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "showTime", _showTime);
  engine::read(f, "hideTime", _hideTime);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string black = path("black"), window = path("window"), text = path("text"), input = path("inputField"),
              ok = path("okButton"), cancel = path("cancelButton"), extra = path("additionalButton"),
              row = path("buttonSoundSlow"), sound = path("buttonSound"), slow = path("buttonSlow"),
              sOn = path("soundOn"), sOff = path("soundOff"), mOn = path("slowOn"), mOff = path("slowOff");
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, "Dialog");
    resolveInto(black, _black);
    resolveInto(window, _window);
    resolveInto(text, _text);
    resolveInto(input, _inputField);
    resolveInto(ok, _okButton);
    resolveInto(cancel, _cancelButton);
    resolveInto(extra, _additionalButton);
    // The row of toggle buttons is kept as a plain object, so it takes the resolved object itself
    // instead of a component on it.
    if (!row.empty()) buttonSoundSlow = ctx.resolve(row);
    resolveInto(sound, buttonSound);
    resolveInto(slow, buttonSlow);
    resolveInto(sOn, soundOn);
    resolveInto(sOff, soundOff);
    resolveInto(mOn, slowOn);
    resolveInto(mOff, slowOff);
  });
}

ui::Text* MessageBox::captionOf(ui::Button* button) {
  return button ? button->gameObject().getComponentInChildren<ui::Text>(true) : nullptr;
}

// The reference follows the live field. Callers copy it before doing anything that could change
// the field.
const std::string& MessageBox::fieldText() const {
  ui::InputField* f = _inputField.get();
  return f ? f->text() : kEmpty;
}

void MessageBox::awake() { wire(); }

void MessageBox::onDestroy() {
  if (_instance.get() == this) _instance.reset();
  // Dropped as a whole, including listeners that other code may have added to these buttons.
  for (ui::Button* b : {_okButton.get(), _cancelButton.get(), _additionalButton.get(), buttonSound.get(), buttonSlow.get()})
    if (b) b->onClick.clear();
}

void MessageBox::wire() {
  engine::Handle<MessageBox> self(this);
  // Builds one handler per button. The pointer to member is applied to _config at the moment of
  // the press, so handlers wired once serve every later dialog's options.
  auto press = [self](bool ok, MessageBoxConfig::TextAction MessageBoxConfig::*which) {
    return [self, ok, which] {
      MessageBox* box = self.get();
      // Hide clears the flag as it starts, so a second click during the closing animation does
      // nothing.
      if (!box || !_interactable) return;
      // The action belongs to the dialog being closed, even if the hide callback opens another.
      MessageBoxConfig::TextAction action = _config.*which;
      // Copied before Hide, because a callback run from there may open another dialog, and Show
      // empties the field.
      std::string text = box->fieldText();
      box->Hide(ok);
      // With a window, this runs after OnHideStartAction and before OnHideEndAction, which waits
      // for the animation. Without a window, Hide has already run both.
      if (action) action(text);
    };
  };
  if (auto* b = _okButton.get()) b->onClick.add(press(true, &MessageBoxConfig::OkAction));
  if (auto* b = _cancelButton.get()) b->onClick.add(press(false, &MessageBoxConfig::CancelAction));
  // The additional button closes with ok = true, so hide callbacks cannot tell it from the OK
  // button by that flag.
  if (auto* b = _additionalButton.get()) b->onClick.add(press(true, &MessageBoxConfig::AdditionalAction));
  if (auto* f = _inputField.get()) {
    f->characterLimit = message_box_tuning::kMaxInputCharacters;
    // Names are cleaned by the field itself, so the text handed to actions has passed the filter.
    f->setFilter([](std::string_view s) { return text::cleanName(s); });
  }
  if (auto* b = buttonSound.get())
    b->onClick.add([self] {
      if (!self) return;
      // A reference to the stored setting, so the reads after SetAndSave see the flipped value.
      PlayerPrefBool& sound = App::UserData().Sound();
      sound.SetAndSave(!sound.Value());
      self->showToggleIcons();
      if (sound.Value()) MusicManager::PlayMenuMusic();
      else MusicManager::StopMusic(true);
    });
  if (auto* b = buttonSlow.get())
    b->onClick.add([self] {
      if (!self) return;
      PlayerPrefBool& slow = App::UserData().SlowMo();
      slow.SetAndSave(!slow.Value());
      self->showToggleIcons();
    });
  showToggleIcons();
}

// Each setting has an on and an off icon, and exactly one of the two is active. Both pairs are set
// from the stored values, so this can be called after any change.
void MessageBox::showToggleIcons() {
  bool sound = App::UserData().Sound().Value();
  bool slow = App::UserData().SlowMo().Value();
  if (auto* i = soundOn.get()) i->gameObject().setActive(sound);
  if (auto* i = soundOff.get()) i->gameObject().setActive(!sound);
  if (auto* i = slowOn.get()) i->gameObject().setActive(slow);
  if (auto* i = slowOff.get()) i->gameObject().setActive(!slow);
}

void MessageBox::make() {
  if (!engine::Engine::exists()) return;
  engine::GameObject* g = ui::loadLayout(engine::Engine::current(), message_box_tuning::kTemplate);
  MessageBox* box = g ? g->getComponent<MessageBox>() : nullptr;
  // The half-made object is destroyed and _instance stays empty, so the next Show tries to load
  // again.
  if (!box) {
    engine::log::error("The dialog template {} has no dialog; dialogs cannot be shown", message_box_tuning::kTemplate);
    if (g) engine::Engine::current().destroy(g);
    return;
  }
  _instance = box;
  if (ui::Image* black = box->_black.get()) {
    // The template's colour is the fully shown state and must be read before it is overwritten.
    // The transparent copy keeps red, green and blue, so the fade changes alpha alone.
    _backColor = black->color;
    _backColorTransparent = {_backColor.r, _backColor.g, _backColor.b, 0};
    black->color = _backColorTransparent;
  }
  if (ui::RectTransform* w = box->_window.get()) w->transform().setLocalScale({0, 0, 1});
  ui::Text* okCaption = captionOf(box->_okButton.get());
  ui::Text* cancelCaption = captionOf(box->_cancelButton.get());
  // Taken once, while the captions are still the template's own, because Show overwrites them. The
  // literals stand in when a button has no caption.
  _okDefaultText = okCaption ? okCaption->text : "OK";
  _cancelDefaultText = cancelCaption ? cancelCaption->text : "Cancel";
  ui::InputField* field = box->_inputField.get();
  _inputDefaultText = field && field->placeholder() ? field->placeholder()->text : "";
  // Left active, the new dialog would look busy and the Show that made it would be dropped.
  g->setActive(false);
}

void MessageBox::Show(const std::string& text, const MessageBoxConfig* config) {
  if (!_instance) make();
  MessageBox* box = _instance.get();
  if (!box) return;
  if (box->gameObject().activeSelf()) return;  // one dialog at a time: dropped

  _interactable = true;
  box->gameObject().setActive(true);
  // Replaced as a whole: without a config the defaults apply, and no callback of the previous
  // dialog remains.
  _config = config ? *config : MessageBoxConfig{};
  if (ui::Text* t = box->_text.get()) t->text = text;

  auto showButton = [](ui::Button* b, bool on) {
    if (b) b->gameObject().setActive(on);
  };
  showButton(box->_cancelButton.get(), _config.CancelButton);
  showButton(box->_additionalButton.get(), _config.AdditionalButton);
  if (ui::InputField* f = box->_inputField.get()) {
    // Clears what was typed into the previous dialog, even when this one hides the field.
    f->setText("", false);
    f->gameObject().setActive(_config.InputField);
    if (_config.InputField) f->focus();  // the keyboard types into the name at once
  }

  // Template captions are text keys like every text the player reads.
  if (ui::Text* c = captionOf(box->_okButton.get()))
    c->text = _config.OkButtonText.empty() ? Sl::GetValue(_okDefaultText) : _config.OkButtonText;
  if (_config.CancelButton)
    if (ui::Text* c = captionOf(box->_cancelButton.get()))
      c->text = _config.CancelButtonText.empty() ? Sl::GetValue(_cancelDefaultText) : _config.CancelButtonText;
  // There is no default here: an empty AdditionalButtonText leaves the button blank.
  if (_config.AdditionalButton)
    if (ui::Text* c = captionOf(box->_additionalButton.get())) c->text = _config.AdditionalButtonText;
  if (_config.InputField)
    if (ui::InputField* f = box->_inputField.get(); f && f->placeholder())
      f->placeholder()->text = _config.DefaultInputText.empty() ? Sl::GetValue(_inputDefaultText) : _config.DefaultInputText;

  ui::Image* black = box->_black.get();
  ui::RectTransform* window = box->_window.get();
  // The backdrop's fade-out is a separate tween from the window's and may still be running when
  // the window's has ended, so it is stopped before the new fade starts.
  if (black) tween::kill(black);
  if (window) tween::kill(&window->transform());
  if (black) ui::colorTo(*black, _backColor, box->_showTime).setUpdate(tween::UpdateKind::RealTime);
  engine::Handle<MessageBox> self(box);
  auto onShown = [self] {
    if (self && _config.OnShowEndAction) _config.OnShowEndAction();
  };
  if (window) {
    engine::Transform* t = &window->transform();
    tween::to<engine::Vec3>(
        tween::Target(t, "localScale"), [t] { return t->localScale(); }, [t](const engine::Vec3& s) { t->setLocalScale(s); },
        engine::Vec3{1, 1, 1}, box->_showTime)
        .setEase(tween::Ease::BackOut)
        .setUpdate(tween::UpdateKind::RealTime)
        .onComplete(onShown);
  }
  // Called after the tween is set up but before it can finish, so the start callback comes ahead
  // of the end one.
  if (_config.OnShowStartAction) _config.OnShowStartAction();
  // No window means no tween to report the end, so it is reported here.
  if (!window) onShown();
}

void MessageBox::Hide(bool ok) {
  // Hiding a dialog that is already closed runs no callbacks.
  if (!gameObject().activeSelf()) return;
  _interactable = false;
  ui::Image* black = _black.get();
  ui::RectTransform* window = _window.get();
  if (black) ui::colorTo(*black, _backColorTransparent, _hideTime).setUpdate(tween::UpdateKind::RealTime);
  engine::Handle<MessageBox> self(this);
  // The hide-end callback belongs to this dialog's options, whatever is shown after it.
  MessageBoxConfig::HideAction onHidden = _config.OnHideEndAction;
  // Runs once the window is gone. The object is switched off before the callback, so the callback
  // can open the next dialog without Show dropping it. The text is read first, since that next
  // dialog would empty the field.
  auto finish = [self, ok, onHidden] {
    MessageBox* box = self.get();
    if (!box) return;
    std::string text = box->fieldText();
    box->gameObject().setActive(false);
    if (onHidden) onHidden(ok, text);
  };
  if (window) {
    engine::Transform* t = &window->transform();
    tween::to<engine::Vec3>(
        tween::Target(t, "localScale"), [t] { return t->localScale(); }, [t](const engine::Vec3& s) { t->setLocalScale(s); },
        engine::Vec3{0, 0, 1}, _hideTime)
        .setEase(ok ? tween::Ease::BackIn : tween::Ease::CubicIn)
        .setUpdate(tween::UpdateKind::RealTime)
        .onComplete(finish);
  }
  // The dialog is still active here, so a Show made from this callback is dropped when there is a
  // window.
  if (_config.OnHideStartAction) _config.OnHideStartAction(ok, fieldText());
  if (!window) finish();
}

bool MessageBox::IsShowing() {
  MessageBox* box = _instance.get();
  // Stays true through the closing animation, until the object is switched off.
  return box && box->gameObject().activeSelf();
}

// The flag goes straight to setActive: true shows the row of toggles and false hides it. Before
// the first dialog is made the call has no effect and is not remembered.
void MessageBox::HideButton(bool visible) {
  if (MessageBox* box = _instance.get())
    if (engine::GameObject* row = box->buttonSoundSlow.get()) row->setActive(visible);
}
