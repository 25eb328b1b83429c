#pragma once
// A component bound to a text key: it registers with Sl and is told the new text whenever the
// language changes. With autoSetKeyValue it also takes its text when it is created.
// Template fields: "key", "autoSetKeyValue" (default true).
#include <string>

#include "engine/component.h"

class SlItem : public engine::Component {
 public:
  const std::string& LocalizationKey() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  virtual void SetValue(const std::string& languageId, const std::string& key) = 0;

 protected:
  std::string _key;
  bool _autoSetKeyValue = true;
};
