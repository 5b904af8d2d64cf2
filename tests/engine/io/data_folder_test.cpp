#include "engine/io/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/io/temp_folder.h"

using engine::DataFolder;

namespace {

// Sets (or unsets, for nullopt) an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
    if (const char* old = std::getenv(name)) _saved = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (_saved)
      setenv(_name, _saved->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _saved;
};

}  // namespace

TEST(DataFolder, ResolvesTheOverrideThenXdgThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string overridePath;
    std::string expected;
  };
  const Case cases[] = {
      {"/xdg", "/given", "/given"},
      {"/xdg", "", "/xdg/puzzle-garden"},
      {"relative/xdg", "", "/home/kid/.local/share/puzzle-garden"},  // XDG paths must be absolute
      {"", "", "/home/kid/.local/share/puzzle-garden"},
      {std::nullopt, "", "/home/kid/.local/share/puzzle-garden"},
  };
  EnvVar home("HOME", "/home/kid");
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DataFolder::Resolve(c.overridePath), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST(DataFolder, CreatesMissingFoldersAndReportsOnesThatCannotBeMade) {
  testing_support::TempFolder root;
  EXPECT_TRUE(DataFolder::Ensure(root.path() / "a" / "b"));
  EXPECT_TRUE(std::filesystem::is_directory(root.path() / "a" / "b"));

  // A regular file in the middle of the path makes creating "sub" fail whatever the permissions
  // are.
  testing_support::WriteFile(root.path() / "file", "x");
  engine::LogCapture log;
  EXPECT_FALSE(DataFolder::Ensure(root.path() / "file" / "sub"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot create"), 1);
}
