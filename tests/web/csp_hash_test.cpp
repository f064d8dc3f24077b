#include "web/csp_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velnor::web {
namespace {

// Known answers: FIPS 180-4's examples and RFC 4648's, and a script hashed by OpenSSL
// (`printf %s "$script" | openssl dgst -sha256 -binary | base64`).
struct Hashed {
  const char* name;
  std::string text;
  std::string_view source;
};

class HashSourceTest : public testing::TestWithParam<Hashed> {};

TEST_P(HashSourceTest, IsTheTextsSha256InBase64) {
  EXPECT_EQ(HashSource(GetParam().text), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HashSourceTest,
    testing::Values(
        Hashed{"Empty", "", "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='"},
        Hashed{"OneBlock", "abc", "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='"},
        // 56 bytes: the length no longer fits in the message's block, so the padding takes two.
        Hashed{"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
               "'sha256-JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE='"},
        Hashed{"AMillionAs", std::string(1000000, 'a'),
               "'sha256-zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA='"},
        Hashed{"AScript", "'use strict';\n",
               "'sha256-5l88yppGN8NFk8W03FaY1jaLkc5D9tJic6cMQwpmtx8='"}),
    [](const testing::TestParamInfo<Hashed>& info) { return std::string(info.param.name); });

TEST(Base64Test, PadsAShortLastGroup) {
  const auto base64 = [](std::string_view text) {
    return Base64(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  EXPECT_EQ(base64(""), "");
  EXPECT_EQ(base64("f"), "Zg==");
  EXPECT_EQ(base64("fo"), "Zm8=");
  EXPECT_EQ(base64("foo"), "Zm9v");
  EXPECT_EQ(base64("foob"), "Zm9vYg==");
  EXPECT_EQ(base64("\xff\xfe"), "//4=");
}

}  // namespace
}  // namespace velnor::web
