/*
 * Checks a path by its text alone, part by part between slashes, without touching the disk.
 */
#include "engine/storage/RelativePath.h"

namespace engine {

bool IsContainedRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The <= lets a trailing slash count: "a/" has an empty last part at start == size and is
    // refused.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace engine
