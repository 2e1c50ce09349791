// Paths from outside that may be joined to one of our folders, and those that could leave it.
#include "engine/storage/RelativePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RelativePathTest, OnlyPathsThatStayInsideTheirFolderPass) {
    const std::string nul("a\0b", 3);
    const struct {
        std::string path;
        bool contained;
    } cases[] = {
        {"dessert_1.parcel", true},
        {"art/cake.svg", true},
        {"a..b/c", true},
        {".hidden", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"./x", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {nul, false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::IsContainedRelativePath(c.path), c.contained) << c.path;
}

}  // namespace
