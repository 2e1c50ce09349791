#pragma once
// Whole-file reads and atomic writes: a write goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the target, so a reader sees the old file or the new one,
// never a torn one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
  public:
    // Why a read gave no bytes: the file is not there, or it is but could not be opened or read
    // (too many open files, no permission, an I/O error). Only the first means "no file".
    enum class ReadFailure { None, Missing, Unreadable };

    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // An unreadable file is logged as an error; `failure`, when given, says which it was.
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& path,
                                                         ReadFailure* failure = nullptr);
    // Removes the temporaries a write to `path` left behind when the process ended between writing
    // and renaming (none of ours is open at start). Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    // Moves a file that failed to decode aside (name + ".bad"), so nothing overwrites it silently.
    // Returns the new path, or empty when there was nothing to move.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);

    // Tests: fail the next write after the temporary file is written (before the rename).
    static void FailNextWriteBeforeRename();
};

}  // namespace engine
