#pragma once
// The running test's own data folder: a folder below this process's scratch folder, named after
// the test, emptied and set as the game's data folder; dropped again when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "tests/TestFolder.h"

namespace hexfeast::testing {

inline std::filesystem::path UseTestDataFolder(const std::string& name) {
    const std::filesystem::path folder =
        ProcessFolder(name) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    engine::DataFolder::SetOverride(folder);
    return folder;
}

// Clears the override and removes the folder.
inline void DropTestDataFolder(const std::filesystem::path& folder) {
    engine::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder);
}

}  // namespace hexfeast::testing
