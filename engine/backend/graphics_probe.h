#pragma once

#include <optional>
#include <string>

namespace engine {

/// Under an address-space limit (ulimit -v) the GL driver can crash inside window creation
/// (a double free, a segmentation fault, an uncaught std::bad_alloc), where no error can be
/// caught. With such a limit set, a child process opens a hidden window and its renderer first:
/// when the child crashes, the answer is one line for the user saying why, and the program
/// should end instead of crashing the same way. Without a limit nothing is tried (the common
/// case costs nothing); a child that merely finds no renderer is no failure (the program falls
/// back as it always does).
std::optional<std::string> CheckWindowUnderMemoryLimit(bool headless);

}  // namespace engine
