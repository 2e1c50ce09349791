#pragma once
// Pictures and sounds of content packs as files for the renderer and the audio back end, which
// load by path. A file is written once under the data folder's "bundleCache/", named by its
// SHA-256 (checked when the pack was opened) and its extension, so packs that share a file share
// one copy and a path always holds the same bytes.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PackFileCache {
  public:
    // The file's path, written when missing; empty (logged) when it cannot be written.
    static std::string Place(std::string_view sha256, std::string_view packPath, std::string_view bytes);
    static std::filesystem::path Folder();
};

}  // namespace engine
