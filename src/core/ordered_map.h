#pragma once
// A map from text keys to values that enumerates its entries in the order they were added (the
// saved-replay list shows records in this order). Keys are unique: add() refuses a key that is
// present by throwing, so a caller that may repeat a name must check contains() or clear first.
//
// Lookups are linear; the maps the game keeps hold at most a few hundred entries.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Appends the entry; throws std::invalid_argument when the key is already present.
  void add(std::string key, V value) {
    if (contains(key)) throw std::invalid_argument("an entry with the key \"" + key + "\" already exists");
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Removes the entry of the key; false when there is none.
  bool erase(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // The value of the key, or nullptr.
  V* find(std::string_view key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* find(std::string_view key) const {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // The value of the key; throws std::out_of_range when there is none.
  V& at(std::string_view key) {
    if (V* v = find(key)) return *v;
    throw std::out_of_range("no entry with the key \"" + std::string(key) + "\"");
  }
  const V& at(std::string_view key) const {
    if (const V* v = find(key)) return *v;
    throw std::out_of_range("no entry with the key \"" + std::string(key) + "\"");
  }

  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};
