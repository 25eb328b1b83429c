#include "text/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
  const char* plain;
  const char* encoded;
};

// The test vectors of RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesThePublishedVectors) {
  for (const Vector& v : kRfcVectors) {
    SCOPED_TRACE(v.plain);
    EXPECT_EQ(text::base64Encode(v.plain), v.encoded);
    auto decoded = text::base64Decode(v.encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, v.plain);
  }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (size_t len : {size_t{254}, size_t{255}, size_t{256}}) {
    std::string bytes = all.substr(0, len);
    auto decoded = text::base64Decode(text::base64Encode(bytes));
    ASSERT_TRUE(decoded.has_value()) << len;
    EXPECT_EQ(*decoded, bytes) << len;
  }
  EXPECT_EQ(text::base64Encode(std::string("\xFB\xFF", 2)), "+/8=");
}

TEST(Base64, RejectsTextThatIsNotCanonical) {
  const char* bad[] = {
      "Zg=",       // length not a multiple of 4
      "Zg",        // padding left out
      "Zm9v\n",    // whitespace
      "Zm9*",      // outside the alphabet
      "Zm-_",      // the URL-safe alphabet is a different encoding
      "Zg==Zm8=",  // padding in the middle
      "Z===",      // too much padding
      "====",
      "Zm=v",
      "Zh==",      // non-zero bits after the last byte
      "Zm9=",
  };
  for (const char* text : bad) EXPECT_FALSE(text::base64Decode(text).has_value()) << text;
}

}  // namespace
