#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4). Works on bytes held in
// std::string; the encoded text is plain ASCII.
#include <optional>
#include <string>
#include <string_view>

namespace text {

std::string base64Encode(std::string_view bytes);

// The decoded bytes, or nullopt for text that is not canonical Base64: a length that is not a
// multiple of 4, a character outside the alphabet (whitespace included), "=" anywhere but at the
// end, or padding bits that are not zero. Decoding is strict so damaged stored text is noticed
// instead of being read as some other value.
std::optional<std::string> base64Decode(std::string_view encoded);

}  // namespace text
