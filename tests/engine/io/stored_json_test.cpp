#include "engine/io/stored_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using engine::StoredJson;

namespace {

// Texts at the edges of the grammar. Whether each is JSON is answered by a strict parser, so
// the table cannot drift from what the files' writers and other readers agree on; the reader
// parts from it only on numbers beyond a double's range, below.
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

// Numbers a strict parser refuses for their size alone: the reader takes them as null, so one
// such value costs only itself.
bool BeyondADouble(const std::string& text) {
  return text == "1e400" || text == "-1e400";
}

TEST(StoredJson, AcceptsWhatAStrictParserAcceptsAndNumbersBeyondADouble) {
  for (const std::string& text : kGrammarEdges) {
    StoredJson document;
    const bool expected = nlohmann::json::accept(text) || BeyondADouble(text);
    EXPECT_EQ(document.Parse(text), expected) << "text: " << text;
  }
}

TEST(StoredJson, ReadsValuesAsAStrictParserDoes) {
  const std::string text =
      "{\"n\":-7,\"u\":18446744073709551615,\"big\":18446744073709551616,\"f\":1.5,"
      "\"t\":true,\"z\":null,\"plain\":\"caf\xC3\xA9\",\"escaped\":\"a\\\"b\\u00e9\\uD83D\\uDE00\","
      "\"list\":[1,[2,3],{\"k\":4}],\"dup\":1,\"dup\":\"last\"}";
  StoredJson document;
  ASSERT_TRUE(document.Parse(text));
  const nlohmann::json expected = nlohmann::json::parse(text);
  simdjson::dom::object root;
  ASSERT_EQ(document.root().get(root), simdjson::SUCCESS);
  EXPECT_EQ(root.size(), 11u);  // a repeated key is a member each time

  auto find = [&](std::string_view key) { return StoredJson::Find(root, key); };
  EXPECT_EQ(find("n")->get_int64().value(), -7);
  EXPECT_EQ(find("u")->get_uint64().value(), expected["u"].get<uint64_t>());
  // Too large for 64 bits: a number, but not an integer.
  EXPECT_TRUE(find("big")->is_double());
  EXPECT_DOUBLE_EQ(find("big")->get_double().value(), expected["big"].get<double>());
  EXPECT_STREQ(StoredJson::TypeName(*find("big")), "number");
  EXPECT_FALSE(find("f")->is_int64());
  EXPECT_TRUE(find("t")->get_bool().value());
  EXPECT_STREQ(StoredJson::TypeName(*find("z")), "null");
  EXPECT_EQ(find("plain")->get_string().value(), expected["plain"].get<std::string>());
  EXPECT_EQ(find("escaped")->get_string().value(), expected["escaped"].get<std::string>());
  EXPECT_EQ(find("dup")->get_string().value(), "last");
  EXPECT_FALSE(find("missing"));

  simdjson::dom::array list;
  ASSERT_EQ(find("list")->get(list), simdjson::SUCCESS);
  std::vector<std::string> kinds;
  for (const StoredJson::Element item : list) kinds.emplace_back(StoredJson::TypeName(item));
  EXPECT_EQ(kinds, (std::vector<std::string>{"number", "array", "object"}));
}

TEST(StoredJson, ANumberBeyondADoubleCostsOnlyItself) {
  // Digits inside texts are never taken for numbers, escapes included.
  const std::string text =
      "{\"far\":1e400,\"near\":-1E+999,\"text\":\"1e400 \\\" 2e999\",\"kept\":[3,1e-400]}";
  StoredJson document;
  ASSERT_TRUE(document.Parse(text));
  simdjson::dom::object root;
  ASSERT_EQ(document.root().get(root), simdjson::SUCCESS);
  EXPECT_STREQ(StoredJson::TypeName(*StoredJson::Find(root, "far")), "null");
  EXPECT_STREQ(StoredJson::TypeName(*StoredJson::Find(root, "near")), "null");
  EXPECT_EQ(StoredJson::Find(root, "text")->get_string().value(), "1e400 \" 2e999");
  simdjson::dom::array kept;
  ASSERT_EQ(StoredJson::Find(root, "kept")->get(kept), simdjson::SUCCESS);
  EXPECT_EQ(kept.at(0).get_int64().value(), 3);
  // A text that is broken elsewhere stays unreadable.
  EXPECT_FALSE(document.Parse("{\"far\":1e400,}"));
  EXPECT_FALSE(document.Parse("{\"far\":01e400}"));
}

TEST(StoredJson, DeepNestingNeitherOverflowsNorIsMisread) {
  const int depth = 200000;
  const std::string deep = std::string(depth, '[') + std::string(depth, ']');
  StoredJson document;
  ASSERT_TRUE(document.Parse(deep));
  simdjson::dom::array outer;
  ASSERT_EQ(document.root().get(outer), simdjson::SUCCESS);
  EXPECT_EQ(outer.size(), 1u);
  EXPECT_FALSE(document.Parse(std::string(depth, '[') + std::string(depth - 1, ']')));
}

}  // namespace
