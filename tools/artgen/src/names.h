#pragma once

#include <string>

#include "tools/artgen/src/fields.h"

namespace artgen {

/// Resource paths are folder names and a file name of letters, digits and underscores joined
/// by "/": they are written under the output folder, so nothing may climb out of it.
bool IsValidResourcePath(const std::string& path);

/// "Feedback" + "star" gives "Feedback/star"; fails on a name that is not a valid path.
std::string JoinResourcePath(const std::string& folder, const std::string& name, Fields& fields);

}  // namespace artgen
