/*
 * Joins resource names to their folder and writes JSON tables to disk, indented by one space per
 * level and ended with a newline.
 */
#include "tools/artgen/src/table_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/artgen/src/fields.h"

namespace artgen {

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

void WriteTable(const std::string& out, const std::string& file, const nlohmann::json& table) {
  const std::filesystem::path path = std::filesystem::path(out) / file;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream text(path);
  text << table.dump(1) << '\n';
  // Flushing first brings out errors in buffered writes; a folder that could not be made is
  // reported here too.
  if (error || !text.flush()) throw ManifestError("cannot write " + path.string());
}

}  // namespace artgen
