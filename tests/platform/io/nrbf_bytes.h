#pragma once
// Builds expected MS-NRBF bytes by hand for byte-exact fixtures, independently of the writer:
// every record is spelled out field by field in the test.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace testing_support {

class Bytes {
 public:
  Bytes& u8(uint8_t v) {
    s_.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& i32(int32_t v) { return raw(&v, 4); }
  Bytes& u32(uint32_t v) { return raw(&v, 4); }
  Bytes& i64(int64_t v) { return raw(&v, 8); }
  Bytes& u64(uint64_t v) { return raw(&v, 8); }
  Bytes& f32(float v) { return raw(&v, 4); }
  // A length-prefixed string: 7-bit varint byte count, then UTF-8.
  Bytes& lps(std::string_view text) {
    auto n = static_cast<uint32_t>(text.size());
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      u8(n ? (b | 0x80) : b);
    } while (n);
    s_.append(text);
    return *this;
  }
  Bytes& raw(const void* p, size_t n) {
    s_.append(static_cast<const char*>(p), n);
    return *this;
  }
  Bytes& append(const Bytes& o) {
    s_ += o.s_;
    return *this;
  }

  // Records that recur in every fixture.
  Bytes& header(int32_t root) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  Bytes& library(int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
  Bytes& string(int32_t id, std::string_view text) { return u8(6).i32(id).lps(text); }
  Bytes& ref(int32_t id) { return u8(9).i32(id); }
  Bytes& null() { return u8(10); }
  Bytes& end() { return u8(11); }

  const std::string& str() const { return s_; }
  size_t size() const { return s_.size(); }

 private:
  std::string s_;
};

// The first differing offset of two byte strings, or -1 when equal (for readable failures).
inline long firstDifference(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

}  // namespace testing_support
