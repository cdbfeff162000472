/*
 * Checks that a FolderLock shuts out a second lock on the same folder for as long as it lives, and
 * that an empty folder name locks nothing. Each test works in a temporary folder of its own.
 */
#include "app/FolderLock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so the two tests never share a folder.
    fs::path folder = fs::temp_directory_path() /
                      ("quellmoor-lock-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder / "other");
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(FolderLockTest, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    auto first = std::make_unique<FolderLock>(folder.string());
    EXPECT_FALSE(first->HeldElsewhere());
    // This lock is a temporary, gone at the end of the statement.
    EXPECT_TRUE(FolderLock(folder.string()).HeldElsewhere());
    EXPECT_FALSE(FolderLock((folder / "other").string()).HeldElsewhere());
    first.reset();
    EXPECT_FALSE(FolderLock(folder.string()).HeldElsewhere());
}

TEST_F(FolderLockTest, NoFolderLocksNothing) {
    const FolderLock none("");
    EXPECT_FALSE(none.HeldElsewhere());
    EXPECT_FALSE(FolderLock("").HeldElsewhere());
}

}  // namespace
