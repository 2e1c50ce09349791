#pragma once
// A scratch folder of this test process. CTest runs the tests of one program in parallel
// processes, so every process writes into a folder of its own.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace hexfeast::testing {

inline std::filesystem::path ProcessFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("hexfeast-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace hexfeast::testing
