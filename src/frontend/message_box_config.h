#pragma once
// The options of one dialog: which buttons and whether the name field show, their captions and
// the callbacks. Made fresh for each MessageBox::Show; a new record has every flag false, every
// text empty and every callback empty. Setters store and return the record, so options chain:
//
//   MessageBox::Show(Sl::GetValue("SaveBackupDialog"),
//                    MessageBoxConfig().SetCancelButton(true).SetOkAction([](auto&) { ... }));
#include <functional>
#include <string>

struct MessageBoxConfig {
  using TextAction = std::function<void(const std::string& text)>;
  using Action = std::function<void()>;
  using HideAction = std::function<void(bool ok, const std::string& text)>;

  bool CancelButton = false;
  bool AdditionalButton = false;
  bool InputField = false;
  std::string OkButtonText;          // empty: the dialog's own OK caption
  std::string CancelButtonText;      // empty: the dialog's own cancel caption
  std::string AdditionalButtonText;  // empty: an empty caption
  std::string DefaultInputText;      // empty: the dialog's own placeholder
  TextAction OkAction;
  TextAction CancelAction;
  TextAction AdditionalAction;
  Action OnShowStartAction;
  Action OnShowEndAction;
  HideAction OnHideStartAction;
  HideAction OnHideEndAction;

  MessageBoxConfig& SetCancelButton(bool v) { CancelButton = v; return *this; }
  MessageBoxConfig& SetAdditionalButton(bool v) { AdditionalButton = v; return *this; }
  MessageBoxConfig& SetInputField(bool v) { InputField = v; return *this; }
  MessageBoxConfig& SetOkButtonText(std::string v) { OkButtonText = std::move(v); return *this; }
  MessageBoxConfig& SetCancelButtonText(std::string v) { CancelButtonText = std::move(v); return *this; }
  MessageBoxConfig& SetAdditionalButtonText(std::string v) { AdditionalButtonText = std::move(v); return *this; }
  MessageBoxConfig& SetDefaultInputText(std::string v) { DefaultInputText = std::move(v); return *this; }
  MessageBoxConfig& SetOkAction(TextAction v) { OkAction = std::move(v); return *this; }
  MessageBoxConfig& SetCancelAction(TextAction v) { CancelAction = std::move(v); return *this; }
  MessageBoxConfig& SetAdditionalAction(TextAction v) { AdditionalAction = std::move(v); return *this; }
  MessageBoxConfig& SetOnShowStartAction(Action v) { OnShowStartAction = std::move(v); return *this; }
  MessageBoxConfig& SetOnShowEndAction(Action v) { OnShowEndAction = std::move(v); return *this; }
  MessageBoxConfig& SetOnHideStartAction(HideAction v) { OnHideStartAction = std::move(v); return *this; }
  MessageBoxConfig& SetOnHideEndAction(HideAction v) { OnHideEndAction = std::move(v); return *this; }
};
