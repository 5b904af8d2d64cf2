#pragma once

#include <optional>
#include <string>

namespace engine {

/// Under an address-space limit (ulimit -v) the GL driver can crash inside window creation or
/// its first drawing (a double free, a segmentation fault, an uncaught std::bad_alloc), where no
/// error can be caught. With such a limit set, a child process first opens a hidden window and
/// draws a frame: when the child crashes (or can make no window or renderer at all, where the
/// program would fall back to drawing nothing), the answer is one line for the user saying why,
/// and the program should end instead. Where the driver's memory lands
/// differs from run to run, so the child passing does not promise the program will: then a
/// crash of the program (SIGSEGV, SIGABRT, SIGBUS) ends it with that line and status 1 instead
/// of a core dump. Without a limit nothing is tried or installed: the common case costs nothing.
std::optional<std::string> GuardAgainstMemoryLimit(bool headless);

}  // namespace engine
