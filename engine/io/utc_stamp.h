#pragma once

#include <string>

namespace engine {

/// The current UTC time as "20240501T123456Z": sorts by time and is safe in file names and keys.
std::string UtcStamp();

}  // namespace engine
