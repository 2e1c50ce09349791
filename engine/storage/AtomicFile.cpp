/*
 * Replaces whole files so that a reader finds either the old content or the new, and reads them
 * back. Write fills a temporary file, flushes it and renames it over the target; a crash in
 * between can leave a temporary behind, which RemoveStaleTemporaries deletes. KeepAside moves a
 * file out of the way under a free name instead of deleting it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
// One-shot: the first write to reach the rename step clears it and fails. A write that fails
// earlier leaves it set.
std::atomic<bool> gFailBeforeRename{false};

// write() may take fewer bytes than asked: if 6 of 10 go through, the next call sends the last 4
// from offset 6. An interrupted call is repeated.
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
    // The error is not checked here; if the folder is still missing, mkstemp fails and is logged.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary sits beside the target because rename cannot cross file systems. mkstemp
    // replaces the X's in place, so tmpl then holds the real name.
    std::string tmpl = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("cannot write '", path.string(), "': ", std::strerror(errno));
        return false;
    }
    // The bytes must be on disk before the rename, or a power loss could leave the target's name
    // on incomplete content.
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
        // The new content is already in place by now, so a folder that cannot be opened does not
        // turn the result into a failure.
        const int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, ReadFailure* failure) {
    auto fail = [&](ReadFailure why) -> std::optional<std::string> {
        if (why == ReadFailure::Unreadable)
            Log::Error("cannot read '", path.string(), "': ", std::strerror(errno));
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (failure) *failure = ReadFailure::None;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    // A missing file is an ordinary answer and is not logged; other errors are.
    if (fd < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable);
    std::string bytes;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close() may overwrite errno, which fail() still has to log.
            const int readErrno = errno;
            ::close(fd);
            errno = readErrno;
            return fail(ReadFailure::Unreadable);
        }
        // Zero bytes means end of file, so an empty file gives an empty string, not nullopt.
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Must not run during a Write to the same path, since it would delete the temporary that Write is
// about to rename.
int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
    // The names Write gives them: the target's name, ".tmp-" and mkstemp's six characters.
    const std::string prefix = path.filename().string() + ".tmp-";
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save.json" the prefix has 14 characters, so only names of exactly 20 that start
        // with it match.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code removeError;
        if (it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) Log::Warning("removed ", removed, " unfinished write(s) of '", path.string(), "'");
    return removed;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::filesystem::path target = path;
    target += ".bad";
    // Tries ".bad", then ".bad1", ".bad2" and so on, so copies kept earlier are not overwritten.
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
