#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<bool> gFailBeforeRename{false};

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

void AtomicFile::FailNextWriteBeforeRename() {
    gFailBeforeRename = true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string tmpl = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("cannot write '", path.string(), "': ", std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok && gFailBeforeRename.exchange(false)) ok = false;  // an interruption between write and rename
    if (ok) ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) {
        Log::Error("cannot write '", path.string(), "'");
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (path.has_parent_path()) {
        const int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::filesystem::path target = path;
    target += ".bad";
    for (int i = 1; std::filesystem::exists(target, ec); ++i) {
        target = path;
        target += ".bad" + std::to_string(i);
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("cannot move '", path.string(), "' aside: ", ec.message());
        return {};
    }
    Log::Warning("'", path.string(), "' could not be read and was kept as '", target.string(), "'");
    return target;
}

}  // namespace engine
