#pragma once
// One language of the text tables: an id ("en", "ru"), a display name and a key-to-text table.
//
// Counted texts hold their forms separated by commas, in the order many, one, few ("seconds,
// second,seconds"); form 0 also serves zero and the numbers 5 to 20 of each hundred.
#include <map>
#include <string>
#include <vector>

class SlLanguage {
 public:
  SlLanguage(std::string id, std::string name) : Id(std::move(id)), Name(std::move(name)) {}

  std::string Id;
  std::string Name;

  // The text of the key; a missing key is returned as it is (warned once per language and key).
  std::string GetValue(const std::string& key) const;
  // The form of the counted text for `number`; a missing key is returned whole, not split.
  std::string GetValue(const std::string& key, int number) const;
  void SetValue(const std::string& key, std::string value);
  void RemoveKey(const std::string& key);
  std::vector<std::string> GetKeys() const;
  bool HasKey(const std::string& key) const { return _data.count(key) > 0; }

 private:
  const std::string* find(const std::string& key) const;
  std::map<std::string, std::string> _data;
};

// Index of the plural form for a number with `forms` forms available (the rule above).
int PluralFormIndex(int number, int forms);
