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
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Moves a file that failed to decode aside (name + ".bad"), so nothing overwrites it silently.
    // Returns the new path, or empty when there was nothing to move.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);

    // Tests: fail the next write after the temporary file is written (before the rename).
    static void FailNextWriteBeforeRename();
};

}  // namespace engine
