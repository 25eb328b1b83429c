/*
 * Converts between bytes and text by packing each group of three bytes into a 24-bit number and
 * reading it as four 6-bit indexes. Decoding reverses this through a lookup table and rejects any
 * text the encoder could not have produced.
 */
#include "text/base64.h"

#include <array>
#include <cstdint>

namespace text {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

// One entry for every byte value, so decoding can index with any input byte without a range check.
constexpr std::array<int8_t, 256> makeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = makeDecodeTable();

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The cast to uint8_t comes first, because a negative char would spread its sign bits over the
    // group. "Man" is 0x4D616E and gives "TWFu".
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2]));
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  // One left-over byte fills two characters, the second padded with zero bits: "M" gives "TQ==".
  if (rest == 1) {
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += "==";
  } else if (rest == 2) {
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> base64Decode(std::string_view encoded) {
  if (encoded.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // The length is a multiple of 4 and not zero here, so the second-last character exists.
  if (!encoded.empty() && encoded.back() == '=') padding = encoded[encoded.size() - 2] == '=' ? 2 : 1;

  std::string out;
  out.reserve(encoded.size() / 4 * 3);
  for (size_t i = 0; i < encoded.size(); i += 4) {
    bool last = i + 4 == encoded.size();
    size_t dataChars = last ? 4 - padding : 4;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      uint32_t sextet = 0;
      // Padding positions add zero bits, which keeps the data bits at the same shifts as in a full
      // group.
      if (k < dataChars) {
        int8_t v = kDecode[static_cast<uint8_t>(encoded[i + k])];
        if (v == kInvalid) return std::nullopt;  // also catches "=" before the end
        sextet = static_cast<uint32_t>(v);
      }
      n = n << 6 | sextet;
    }
    out += static_cast<char>(n >> 16 & 0xFF);
    if (dataChars >= 3) out += static_cast<char>(n >> 8 & 0xFF);
    if (dataChars == 4) out += static_cast<char>(n & 0xFF);
    // Bits below the last whole byte must be zero, or two texts would decode to the same bytes.
    if (dataChars == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    // "TWE=" gives 0x4D6100 and passes as "Ma"; "TWF=" gives 0x4D6140 and is refused.
    if (dataChars == 3 && (n & 0xFF) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace text
