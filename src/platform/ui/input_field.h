#pragma once
// A one-line text field. A click focuses it (the keyboard's typed text then goes into it, with
// backspace, paste and enter); a press anywhere else, enter or escape ends the edit. While empty
// it shows its placeholder text; while focused a caret blinks after the text.
//
// Every change runs the filter (when set) over the whole new text, then cuts it to
// characterLimit characters (code points; 0: no limit), stores it and calls onValueChanged.
// Line breaks never enter the field.
//
// Template fields: the selectable's, "text", "characterLimit", "textComponent" (path to the Text
// that shows the value), "placeholder" (path to the Text shown while empty).
#include <functional>
#include <string>

#include "ui/selectable.h"
#include "ui/signal.h"
#include "ui/text.h"

namespace ui {

namespace input_tuning {
constexpr float kCaretBlinkSeconds = 0.53f;  // half a blink period, real time
}  // namespace input_tuning

class InputField : public Selectable, public PointerClickHandler, public FocusHandler {
 public:
  using Filter = std::function<std::string(std::string_view)>;

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;
  int characterLimit = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  const char* typeName() const override { return "InputField"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

  const std::string& text() const { return text_; }
  // Replaces the text through the filter and the limit; notifies when it changed.
  void setText(std::string_view text, bool notify = true);
  void setFilter(Filter filter) { filter_ = std::move(filter); }

  Text* textComponent() const { return text_c_.get(); }
  Text* placeholder() const { return placeholder_.get(); }
  void setTextComponent(Text* t) { text_c_ = t; show(); }
  void setPlaceholder(Text* t) { placeholder_ = t; show(); }

  bool isFocused() const { return focused_; }
  void focus();
  void blur();

  void onPointerClick(const PointerEvent& e) override;
  void onFocus() override;
  void onBlur() override;
  void onKeys(const engine::Input& input) override;

 private:
  void show();
  std::string text_;
  Filter filter_;
  engine::Handle<Text> text_c_, placeholder_;
  bool focused_ = false;
  float blink_ = 0;
};

// Number of code points in UTF-8 text, and the first `count` of them.
size_t utf8Length(std::string_view s);
std::string utf8Prefix(std::string_view s, size_t count);
// The text without its last code point.
std::string utf8DropLast(std::string_view s);

}  // namespace ui
