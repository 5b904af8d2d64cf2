#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Replaces `file` with `bytes` so that a reader, a crash or a power cut sees either the old
/// file whole or the new one whole: the bytes go to a temporary file in the same folder, are
/// flushed to the disk, and the temporary file is renamed over the old one. On failure (full
/// disk, read-only folder) the old file is untouched, the temporary file is removed, one error
/// line names the cause, and the answer is false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
