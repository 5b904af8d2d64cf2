/*
 * Checks and joins resource paths, accepting only non-empty segments of ASCII letters, digits and
 * underscores between single slashes, which rules out dots and with them "..".
 */
#include "tools/artgen/src/names.h"

namespace artgen {

bool IsValidResourcePath(const std::string& path) {
  bool segmentEmpty = true;
  for (char c : path) {
    if (c == '/') {
      if (segmentEmpty) return false;
      segmentEmpty = true;
      continue;
    }
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
    segmentEmpty = false;
  }
  // Still set for an empty path or a trailing slash, as in "a/"; "/a" and "a//b" have failed in
  // the loop.
  return !segmentEmpty;
}

// The extension is added by the caller afterwards, since its dot would not pass the check.
std::string JoinResourcePath(const std::string& folder, const std::string& name, Fields& fields) {
  std::string path = folder.empty() ? name : folder + "/" + name;
  if (!IsValidResourcePath(path)) {
    fields.Fail("name", "gives \"" + path +
                            "\": use letters, digits and _ in names, joined by single slashes");
  }
  return path;
}

}  // namespace artgen
