#pragma once

#include <string>

namespace artgen {

/// Developer messages of the tool, on stderr. Warnings never stop the run.
void LogWarning(const std::string& message);
void LogError(const std::string& message);

}  // namespace artgen
