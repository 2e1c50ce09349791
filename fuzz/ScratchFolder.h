#pragma once
// The data folder of a fuzz target: one per process under the temporary folder, made the engine's
// data folder, removed at exit, and removed at the next start when a crash ended the run.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace hexfeast::fuzzing {

// prefix: "hexfeast-fuzz-<target>-"; the same for every call of one target.
inline const std::filesystem::path& ScratchFolder(const char* prefix) {
    namespace fs = std::filesystem;
    static const fs::path folder = [prefix] {
        // Folders of runs whose process is gone.
        std::error_code ec;
        for (fs::directory_iterator it(fs::temp_directory_path(), ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + std::strlen(prefix), nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
                std::error_code removeError;
                fs::remove_all(it->path(), removeError);
            }
        }
        const fs::path f = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
        engine::DataFolder::SetOverride(f);
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        return f;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

}  // namespace hexfeast::fuzzing
