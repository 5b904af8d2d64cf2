/*
 * Pins down what ReadScript makes of a script's text: a list of commands, or no list and a
 * ScriptError with the line and reason. One test reads a script of valid lines field by field, one
 * puts single bad lines through a table, and the last covers a zero byte and a script with nothing
 * to run.
 */
#include "app/script/script_reader.h"

#include <gtest/gtest.h>

#include <string>

using app::script::Command;
using app::script::ReadScript;
using app::script::ScriptError;
using app::script::ScriptKey;

namespace {

TEST(ScriptReader, ReadsEveryCommandWithItsLineSkippingBlanksAndComments) {
  const std::string text =
      "# title page to the menu\n"
      "\n"
      "  wait 1.5\n"
      "frames 3\r\n"
      "tap 640 384\n"
      "drag 10 20 300.5 -4 0.25\n"
      "\t# indented comment with an \"open quote\n"
      "tap-object PlayButton\n"
      "drag-object Board/Piece3 \"Drop Zone\" 1\n"
      "key F11\n"
      "screenshot \"out dir/title.png\"\n"
      "dump-scene scene.json\n"
      "expect-scene ActivityMenuScene\n"
      "quit";
  ScriptError error;
  const auto commands = ReadScript(text, error);
  ASSERT_TRUE(commands) << error.line << ": " << error.reason;
  // Of the 14 lines, two comments and a blank yield no command, which leaves 11. This is an ASSERT
  // because the checks below index up to c[10].
  ASSERT_EQ(commands->size(), 11u);
  const auto& c = *commands;
  EXPECT_EQ(c[0].kind, Command::Kind::Wait);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[1].kind, Command::Kind::Frames);
  EXPECT_EQ(c[1].frames, 3);
  EXPECT_EQ(c[2].kind, Command::Kind::Tap);
  EXPECT_EQ(c[2].from, (engine::Vec2{640, 384}));
  EXPECT_EQ(c[3].kind, Command::Kind::Drag);
  EXPECT_EQ(c[3].from, (engine::Vec2{10, 20}));
  EXPECT_EQ(c[3].to, (engine::Vec2{300.5f, -4}));
  EXPECT_DOUBLE_EQ(c[3].seconds, 0.25);
  EXPECT_EQ(c[4].kind, Command::Kind::TapObject);
  EXPECT_EQ(c[4].line, 8);
  EXPECT_EQ(c[4].object, "PlayButton");
  EXPECT_EQ(c[5].kind, Command::Kind::DragObject);
  EXPECT_EQ(c[5].object, "Board/Piece3");
  EXPECT_EQ(c[5].target, "Drop Zone");
  EXPECT_EQ(c[6].kind, Command::Kind::Key);
  EXPECT_EQ(c[6].key, ScriptKey::F11);
  EXPECT_EQ(c[7].kind, Command::Kind::Screenshot);
  EXPECT_EQ(c[7].path, "out dir/title.png");
  EXPECT_EQ(c[8].kind, Command::Kind::DumpScene);
  EXPECT_EQ(c[8].path, "scene.json");
  EXPECT_EQ(c[9].kind, Command::Kind::ExpectScene);
  // The expected scene's name travels in object, the same field that holds a tapped object's name.
  EXPECT_EQ(c[9].object, "ActivityMenuScene");
  EXPECT_EQ(c[10].kind, Command::Kind::Quit);
  EXPECT_EQ(c[10].line, 14);
}

TEST(ScriptReader, TheFirstBadLineStopsTheReadingWithItsNumberAndReason) {
  struct Case {
    const char* line;
    const char* reason;  // part of the reason given
  };
  // Several rows parse as numbers yet must be refused: nan, inf, a negative wait and the huge 1e9.
  // 1e39 fits a double but exceeds a float's range of about 3.4e38.
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"wait", "wait needs SECONDS"},
      {"wait -1", "not a number of seconds"},
      {"wait nan", "not a number of seconds"},
      {"wait inf", "not a number of seconds"},
      {"wait 1e9", "not a number of seconds"},
      {"wait 1s", "not a number of seconds"},
      {"frames 2.5", "not a whole number of frames"},
      {"frames -3", "not a whole number of frames"},
      {"tap 10", "tap needs X Y"},
      {"tap 10 y", "is not a point"},
      {"tap 1e39 0", "is not a point"},
      {"drag 1 2 3 4", "drag needs X1 Y1 X2 Y2 SECONDS"},
      {"tap-object", "tap-object needs NAME"},
      {"tap-object \"\"", "not empty"},
      {"tap-object \"Open", "quote is not closed"},
      {"tap-object \"A\"B", "quote"},
      {"key Enter", "no key \"Enter\""},
      {"screenshot a.png b.png", "screenshot needs PATH"},
      {"quit now", "quit takes nothing"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a line or reason left by the previous one can't satisfy the checks.
    ScriptError error;
    const std::string text = "wait 1\n# fine so far\n" + std::string(c.line) + "\nquit\n";
    EXPECT_FALSE(ReadScript(text, error)) << c.line;
    EXPECT_EQ(error.line, 3) << c.line;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.line << " -> " << error.reason;
  }
}

TEST(ScriptReader, AZeroByteIsAnErrorAndAnEmptyScriptIsNoCommands) {
  ScriptError error;
  // The length is given because a string built from the bare literal would end at the zero byte.
  // It is 7 characters for the first line and 9 for the second, 16 in all.
  EXPECT_FALSE(ReadScript(std::string("wait 1\nta\0p 1 2\n", 16), error));
  EXPECT_EQ(error.line, 2);
  const auto empty = ReadScript("\n\n# nothing\n", error);
  // An empty list still counts as success, unlike the missing list that signals an error.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

}  // namespace
