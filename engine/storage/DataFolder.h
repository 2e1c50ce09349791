#pragma once
// Where the game keeps its files: $HEXFEAST_DATA_DIR, else $XDG_DATA_HOME/hexfeast, else
// ~/.local/share/hexfeast. Created on first use.
#include <filesystem>

namespace engine {

class DataFolder {
  public:
    static std::filesystem::path Path();
    // Overrides the environment (tests use a temporary folder); empty restores it.
    static void SetOverride(const std::filesystem::path& path);
};

}  // namespace engine
