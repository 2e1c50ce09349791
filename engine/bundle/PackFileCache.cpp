/*
 * Places bytes under a name made from their digest and extension, and returns the path for loaders
 * to use. An existing file of the right length is reused; otherwise it is written through
 * AtomicFile.
 */
#include "engine/bundle/PackFileCache.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

// The pack file's extension, kept when it is short and plain (the image loader looks at it).
std::string Extension(std::string_view packPath) {
    const auto dot = packPath.rfind('.');
    const auto slash = packPath.rfind('/');
    // A dot in a folder name is no extension: "a.b/c" gives none, while "a/b.PNG" gives ".png".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(packPath.substr(dot));
    // The limit counts the dot, so at most seven characters follow it.
    if (ext.size() > 8) return {};
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.')) return {};
    }
    return ext;
}

}  // namespace

std::filesystem::path PackFileCache::Folder() {
    return DataFolder::Path() / "bundleCache";
}

std::string PackFileCache::Place(std::string_view sha256, std::string_view packPath, std::string_view bytes) {
    const auto file = Folder() / (std::string(sha256) + Extension(packPath));
    std::error_code ec;
    // When the file is absent, a query fails or the length differs, control falls through to the
    // write.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == bytes.size())
        return file.string();
    if (!AtomicFile::Write(file, bytes)) {
        Log::Error("pack file '", packPath, "' could not be placed in ", Folder().string());
        return {};
    }
    return file.string();
}

}  // namespace engine
