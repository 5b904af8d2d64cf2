#include "engine/io/json_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using engine::JsonDocument;
using Kind = engine::JsonDocument::Kind;

namespace {

// Texts at the edges of the grammar. Whether each is JSON is answered by a strict parser, so
// the table cannot drift from what the files' writers and other readers agree on.
const std::vector<std::string> kGrammarEdges = {
    "",
    " ",
    "{}",
    "[]",
    " [ ] ",
    "{\"a\":1,}",
    "[1,]",
    "[,1]",
    "{\"a\" 1}",
    "{1:2}",
    "[1 2]",
    "[1]]",
    "[[1]",
    "{\"a\":[}",
    "{\"a\":{\"b\":[1,{\"c\":null}]}}",
    "true",
    "tru",
    "nul",
    "falsey",
    "0",
    "-0",
    "01",
    "-",
    "-a",
    "1.",
    ".5",
    "1.5",
    "1e5",
    "1E+5",
    "1e-5",
    "1e",
    "1e+",
    "+1",
    "1e400",
    "-1e400",
    "1e-400",
    "18446744073709551615",
    "18446744073709551616",
    "-9223372036854775808",
    "-9223372036854775809",
    "123456789012345678901234567890123456789012345678901234567890",
    "\"a",
    "\"\\x\"",
    "\"\\u00e9\"",
    "\"\\u00\"",
    "\"\\uD83D\\uDE00\"",
    "\"\\uD83D\"",
    "\"\\uDE00\"",
    "\"\\uD83Dx\"",
    "\"\\u0000\"",
    std::string("\"\x01\""),
    "\"\xC3\xA9\"",
    "\"\xC3\"",
    "\"\xC0\x80\"",
    "\"\xE0\x80\x80\"",
    "\"\xED\xA0\x80\"",
    "\"\xF4\x90\x80\x80\"",
    "\"\xF0\x9F\x98\x80\"",
    "\"\xFF\"",
    "\xEF\xBB\xBF{}",
    "\xEF\xBB{}",
    " \xEF\xBB\xBF{}",
    "{} x",
    std::string("{}\0", 3),
    std::string("{} \0x", 5),
    std::string("[1\0]", 4),
    "\"tab\there\"",
    "\"\\/\\b\\f\\n\\r\\t\\\"\\\\\""};

TEST(JsonDocument, AcceptsExactlyWhatAStrictParserAccepts) {
  for (const std::string& text : kGrammarEdges) {
    JsonDocument document;
    EXPECT_EQ(document.Parse(text), nlohmann::json::accept(text)) << "text: " << text;
    EXPECT_EQ(static_cast<bool>(document.root()), nlohmann::json::accept(text)) << text;
  }
}

TEST(JsonDocument, ReadsValuesAsAStrictParserDoes) {
  const std::string text =
      "{\"n\":-7,\"u\":18446744073709551615,\"big\":18446744073709551616,\"f\":1.5,"
      "\"t\":true,\"z\":null,\"plain\":\"caf\xC3\xA9\",\"escaped\":\"a\\\"b\\u00e9\\uD83D\\uDE00\","
      "\"list\":[1,[2,3],{\"k\":4}],\"dup\":1,\"dup\":\"last\"}";
  JsonDocument document;
  ASSERT_TRUE(document.Parse(text));
  const nlohmann::json expected = nlohmann::json::parse(text);
  const JsonDocument::Value root = document.root();
  ASSERT_TRUE(root.is_object());
  EXPECT_EQ(root.size(), 11u);  // a repeated key is a member each time

  EXPECT_EQ(root.Find("n").integer(), -7);
  EXPECT_TRUE(root.Find("u").is_unsigned());
  EXPECT_EQ(root.Find("u").unsigned_integer(), expected["u"].get<uint64_t>());
  // Too large for 64 bits: a number, but not an integer.
  EXPECT_EQ(root.Find("big").kind(), Kind::Float);
  EXPECT_STREQ(root.Find("big").type_name(), "number");
  EXPECT_FALSE(root.Find("f").is_integer());
  EXPECT_TRUE(root.Find("t").boolean());
  EXPECT_STREQ(root.Find("z").type_name(), "null");
  EXPECT_EQ(root.Find("plain").text(), expected["plain"].get<std::string>());
  EXPECT_EQ(root.Find("escaped").text(), expected["escaped"].get<std::string>());
  EXPECT_EQ(root.Find("dup").text(), "last");
  EXPECT_FALSE(root.Find("missing"));

  const JsonDocument::Value list = root.Find("list");
  ASSERT_EQ(list.size(), 3u);
  std::vector<Kind> kinds;
  for (const JsonDocument::Value item : list.items()) kinds.push_back(item.kind());
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Unsigned, Kind::Array, Kind::Object}));
  std::vector<std::string> keys;
  for (const auto& member : root.members()) keys.emplace_back(member.key.text());
  EXPECT_EQ(keys.front(), "n");
  EXPECT_EQ(keys.back(), "dup");
}

TEST(JsonDocument, DeepNestingNeitherOverflowsNorIsMisread) {
  const int depth = 200000;
  const std::string deep = std::string(depth, '[') + std::string(depth, ']');
  JsonDocument document;
  ASSERT_TRUE(document.Parse(deep));
  EXPECT_EQ(document.root().size(), 1u);
  EXPECT_FALSE(document.Parse(std::string(depth, '[') + std::string(depth - 1, ']')));
  EXPECT_FALSE(document.root());
}

}  // namespace
