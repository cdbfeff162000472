#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/store/SqliteStore.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    fs::path folder;
    std::string file;
    Log log;
    void SetUp() override {
        log.SetQuiet(true);
        folder = fs::temp_directory_path() / ("quellmoor-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = (folder / "save.db").string();
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningAndKeepTheirTypes) {
    {
        auto store = SqliteStore::Open(file, log);
        store->SetInt("Maria_Grana", 30);
        store->SetFloat("Maria_X", 255.5f);
        store->SetString("Saves", "|Maria#S|O'Brien \"x\"; DROP TABLE prefs;--#N");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = SqliteStore::Open(file, log);
    EXPECT_TRUE(store->OnDisk());
    EXPECT_EQ(store->GetInt("Maria_Grana"), 30);
    EXPECT_FLOAT_EQ(store->GetFloat("Maria_X"), 255.5f);
    EXPECT_EQ(store->GetString("Saves"), "|Maria#S|O'Brien \"x\"; DROP TABLE prefs;--#N");
    EXPECT_FALSE(store->HasKey("gone"));
    // Missing keys and keys of another type read as the type's zero.
    EXPECT_EQ(store->GetInt("Maria_X"), 0);
    EXPECT_EQ(store->GetString("nothing"), "");
}

TEST_F(SqliteStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    {
        std::ofstream damaged(file, std::ios::binary);
        damaged << "this is not a database, just the remains of a power cut" << std::string(5000, '\x7f');
    }
    auto store = SqliteStore::Open(file, log);
    EXPECT_TRUE(store->OnDisk());
    EXPECT_TRUE(fs::exists(file + ".damaged-1"));
    EXPECT_TRUE(log.Contains("could not be read; it was moved to"));
    store->SetInt("k", 3);
    EXPECT_EQ(SqliteStore::Open(file, log)->GetInt("k"), 3);
}

TEST_F(SqliteStoreTest, AnUnwritableFolderKeepsValuesInMemory) {
    auto store = SqliteStore::Open((folder / "missing" / "deeper" / "save.db").string(), log);
    EXPECT_FALSE(store->OnDisk());
    store->SetString("Saves", "|Ana#N");
    EXPECT_EQ(store->GetString("Saves"), "|Ana#N");
    EXPECT_TRUE(log.Contains("no save file could be opened"));
}

TEST(RandomTest, RangeExcludesTheUpperBound) {
    Random random(3);
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) {
        const int r = random.Range(7, 10);
        ASSERT_GE(r, 7);
        ASSERT_LT(r, 10);
        seen[r - 7] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
