/*
 * Picks the data folder from an override or the environment and makes sure it exists each time it
 * is asked for.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& Override() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path FromEnvironment() {
    // Empty variables count as unset; with none of the three usable, the system's temporary folder
    // serves.
    if (const char* d = std::getenv("HEXFEAST_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "hexfeast";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "hexfeast";
    return std::filesystem::temp_directory_path() / "hexfeast";
}
}  // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path p = Override().empty() ? FromEnvironment() : Override();
    std::error_code ec;
    // The error_code form does not throw on a failed creation: it is logged and the path is
    // returned anyway.
    std::filesystem::create_directories(p, ec);
    if (ec) Log::Error("data folder '", p.string(), "' cannot be created: ", ec.message());
    return p;
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
    Override() = path;
}

}  // namespace engine
