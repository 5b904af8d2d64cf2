#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `file` with `bytes` so that a reader, a crash or a power cut sees either the old
/// file whole or the new one whole: the bytes go to a temporary file in the same folder
/// ("<file>.tmp-XXXXXX"), are flushed to the disk, and the temporary file is renamed over the
/// old one. On failure (full disk, read-only folder, a file-size limit) the old file is
/// untouched, the temporary file is removed and the answer is false; the cause goes to `error`
/// when one is given (a caller on another thread reports it itself), else to one error line.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

/// Writes `bytes` to `file` in place, as a program writes an output the user named (a screenshot,
/// a scene dump): created or emptied first, then written and closed, every step checked. A file
/// this call created is removed again when the write fails, so a failure leaves no empty file.
/// False with the cause in `error` (the file's name, the step and the system's reason).
bool WriteFileInPlace(const std::filesystem::path& file, std::string_view bytes,
                      std::string& error);

/// Under a file-size limit the kernel's default answer to a write past it is to kill the
/// process with SIGXFSZ; ignored, the write fails with EFBIG, which the writer can report. A
/// handler someone else installed is left alone. WriteFileAtomically calls it; a program calls
/// it before its first write of any kind.
void IgnoreFileSizeSignal();

/// Removes temporary files that WriteFileAtomically left beside files whose names start with
/// `prefix` in `folder` (a process killed mid-write leaves one behind). Only call it while no
/// other writer can be using the folder. Answers how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace engine
