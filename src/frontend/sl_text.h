#pragma once
// An SlItem on a text: the text of its object shows the key's text in the language given.
#include "core/sl_item.h"

class SlText : public SlItem {
 public:
  void SetValue(const std::string& languageId, const std::string& key) override;
};
