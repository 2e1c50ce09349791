#pragma once
// Takes every free file descriptor of the test process while it lives, so that the next open
// fails with "too many open files", as it does for a moment on a busy device.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace hexfeast::testing {

class FileTableFull {
  public:
    FileTableFull() {
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit low = saved;
        low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 1024);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::dup(2)) >= 0;) held.push_back(fd);
    }
    ~FileTableFull() {
        for (int fd : held) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &saved);
    }
    FileTableFull(const FileTableFull&) = delete;
    FileTableFull& operator=(const FileTableFull&) = delete;

  private:
    rlimit saved{};
    std::vector<int> held;
};

}  // namespace hexfeast::testing
