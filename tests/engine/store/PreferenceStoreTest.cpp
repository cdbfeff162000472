/*
 * Exercises a key-value store kept in an SQLite file, mostly by writing through one SqliteStore,
 * opening the file again and reading back. Many tests put the file or its folder in trouble:
 * damage, foreign tables, lost permissions, a full disk, removal or replacement during the run, a
 * lock held elsewhere. They tell two things apart: what a Get answers for this run, and whether it
 * reached the file, which Keeps and Unkept report. The log is searched for the message that the
 * trouble should leave. One unrelated test covers the range of Random.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/store/SqliteStore.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder and a log of its own; `file` is only a path until a test or a store
// creates it.
class SqliteStoreTest : public ::testing::Test {
protected:
    fs::path folder;
    std::string file;
    Log log;
    void SetUp() override {
        // Quiet does not stop the log from recording: the tests still find their messages with
        // Contains.
        log.SetQuiet(true);
        folder = fs::temp_directory_path() / ("quellmoor-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The path is the same for the same seed and test name, so a run that was cut short can
        // leave its folder behind; it must go before the new one is made.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = (folder / "save.db").string();
    }
    void TearDown() override {
        // Removing entries needs write permission on the folder that holds them, so folders a test
        // made read-only get theirs back before remove_all.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
        fs::remove_all(folder);
    }
};

/// Root writes through file permissions: there the tests take writing away by opening read-only.
bool PermissionsHold() { return geteuid() != 0; }

// Reads the file as raw bytes, to compare it before and after; a file that cannot be opened gives
// an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Works on the file directly through SQLite, past SqliteStore, to build databases the store did
// not make. A failed ASSERT leaves only this helper; the calling test goes on.
void RunSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, ValuesSurviveReopeningAndKeepTheirTypes) {
    {
        // This store ends with the block, so what is read afterwards can only come from the file.
        auto store = SqliteStore::Open(file, log);
        store->SetInt("Maria_Grana", 30);
        store->SetFloat("Maria_X", 255.5f);
        // Quotes, a semicolon and SQL text would break a statement pasted together from strings;
        // the value has to come back unchanged.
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
        // Plain text at the start means there is no SQLite header, so the file cannot be opened as
        // a database.
        damaged << "this is not a database, just the remains of a power cut" << std::string(5000, '\x7f');
    }
    auto store = SqliteStore::Open(file, log);
    EXPECT_TRUE(store->OnDisk());
    EXPECT_TRUE(fs::exists(file + ".damaged-1"));
    EXPECT_TRUE(log.Contains("could not be read; it was moved to"));
    store->SetInt("k", 3);
    // The second store opens while the first is still alive, so the value must be in the database
    // once SetInt has returned.
    EXPECT_EQ(SqliteStore::Open(file, log)->GetInt("k"), 3);
}

TEST_F(SqliteStoreTest, AnUnwritableFolderKeepsValuesInMemory) {
    // Neither "missing" nor "deeper" exists, and Open is expected not to make them but to go on in
    // memory.
    auto store = SqliteStore::Open((folder / "missing" / "deeper" / "save.db").string(), log);
    EXPECT_FALSE(store->OnDisk());
    store->SetString("Saves", "|Ana#N");
    EXPECT_EQ(store->GetString("Saves"), "|Ana#N");
    EXPECT_TRUE(log.Contains("no save file could be opened"));
}

TEST_F(SqliteStoreTest, StringsKeepTheirNulBytes) {
    // The explicit lengths, 18 and 3, keep the NUL bytes: built from the literals alone, the
    // strings would end at "|Ana" and "a".
    const std::string saves("|Ana\0Bob#N|Pedro#N", 18);
    const std::string key("a\0b", 3);
    SqliteStore::Open(file, log)->SetString("Saves", saves);
    SqliteStore::Open(file, log)->SetInt(key, 4);
    auto store = SqliteStore::Open(file, log);
    EXPECT_EQ(store->GetString("Saves"), saves);
    EXPECT_EQ(store->GetInt(key), 4);
    // A key cut at its NUL would have been stored as "a" and would be found here.
    EXPECT_FALSE(store->HasKey("a"));
}

TEST_F(SqliteStoreTest, AReadOnlyFileIsReadAndSaysItCannotKeep) {
    SqliteStore::Open(file, log)->SetString("Saves", "|Ana#N");
    fs::permissions(file, fs::perms::owner_read);
    auto store = SqliteStore::Open(file, log, {/*readOnly=*/!PermissionsHold()});
    EXPECT_EQ(store->GetString("Saves"), "|Ana#N");
    EXPECT_FALSE(store->Keeps());
    EXPECT_TRUE(log.Contains("can be read but not written"));
    store->SetString("Saves", "|Ana#N|Bob#N");
    EXPECT_EQ(store->GetString("Saves"), "|Ana#N|Bob#N");  // shown for the rest of the run
    // The second value lived only in this store. Once it is gone and the file's mode is restored,
    // reopening shows what the file really held.
    store.reset();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SqliteStore::Open(file, log)->GetString("Saves"), "|Ana#N");
}

TEST_F(SqliteStoreTest, ACopyInAReadOnlyFolderIsReadAndSaysItCannotKeep) {
    const fs::path original = folder / "original.db";
    // This temporary store closes at the end of the statement, so the file is copied with no
    // connection open on it.
    SqliteStore::Open(original.string(), log)->SetInt("Ana_Grana", 40);
    const fs::path shelf = folder / "shelf";
    fs::create_directories(shelf);
    fs::copy_file(original, shelf / "save.db");
    // The folder is what refuses here: SQLite cannot put new files beside the database, such as
    // the -wal and -shm of WAL mode.
    fs::permissions(shelf, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    auto store = SqliteStore::Open((shelf / "save.db").string(), log, {/*readOnly=*/!PermissionsHold()});
    EXPECT_EQ(store->GetInt("Ana_Grana"), 40);
    EXPECT_FALSE(store->Keeps());
    EXPECT_FALSE(fs::exists(shelf / "save.db.damaged-1"));
    if (PermissionsHold()) {
        // The one entry is the save itself, so reading left no side file. Root could still write
        // to the folder, hence the condition.
        EXPECT_EQ(std::distance(fs::directory_iterator(shelf), fs::directory_iterator()), 1);
    }
}

TEST_F(SqliteStoreTest, AFullDiskStopsKeepingAndKeepsWhatWasWritten) {
    // With SQLite's default page of 4096 bytes, four pages are 16384 bytes: room for the small
    // value, but not for the 20000 characters below.
    auto store = SqliteStore::Open(file, log, {false, /*maxPages=*/4});
    store->SetInt("Ana_Grana", 10);
    EXPECT_TRUE(store->Keeps());
    store->SetString("Saves", std::string(20000, 'x'));
    EXPECT_FALSE(store->Keeps());
    EXPECT_TRUE(log.Contains("could not be written"));
    store->SetInt("Ana_Grana", 20);
    EXPECT_FALSE(store->Keeps());  // it stays told, even if a small write fits again
    store.reset();
    auto reopened = SqliteStore::Open(file, log);
    EXPECT_TRUE(reopened->Keeps());
    // The later write of 20 may or may not have fitted, so both values pass; losing the 10 that
    // was kept before would not.
    EXPECT_GE(reopened->GetInt("Ana_Grana"), 10);
}

TEST_F(SqliteStoreTest, AFileThatIsNotTheGamesIsMovedAsideUntouchedBeforeAnythingIsWritten) {
    struct Case {
        const char* sql;
        const char* logged;
    };
    // Three foreign databases: one without a prefs table, one whose prefs has other columns, and
    // one whose prefs has key, kind and value but stands beside a further table. The table's name
    // alone is not enough for the file to be used.
    const Case cases[] = {
        {"CREATE TABLE contacts (name TEXT, phone TEXT); INSERT INTO contacts VALUES ('Ana', '555');",
         "another program's tables"},
        {"CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('Saves', 'x');", "another program's tables"},
        {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value); CREATE TABLE extra (a);",
         "another program's tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // A fresh folder for each case, so the file set aside is numbered 1 every time.
        fs::remove_all(folder);
        fs::create_directories(folder);
        RunSql(file, c.sql);
        const std::string before = Bytes(file);
        auto store = SqliteStore::Open(file, log);
        EXPECT_TRUE(store->Keeps());
        // The second case does hold a row named Saves, so this also shows that no foreign row is
        // taken over.
        EXPECT_FALSE(store->HasKey("Saves"));
        EXPECT_EQ(Bytes(file + ".damaged-1"), before);  // not even switched to WAL
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(SqliteStoreTest, AnEmptyDatabaseIsUsed) {
    { std::ofstream empty(file, std::ios::binary); }
    // SQLite treats a file of zero bytes as an empty database, so it is used where it stands and
    // not set aside.
    auto store = SqliteStore::Open(file, log);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Keeps());
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    EXPECT_EQ(SqliteStore::Open(file, log)->GetInt("k"), 1);
}

TEST_F(SqliteStoreTest, AFolderRemovedWhileTheGameRunsIsMadeAgainWithEverythingItHeld) {
    const fs::path player = folder / "player";
    fs::create_directories(player);
    const std::string save = (player / "save.db").string();
    auto store = SqliteStore::Open(save, log);
    store->SetString("Saves", "|Alice#N");
    store->SetInt("Alice_Game_3", 8);
    // The second removal has to be noticed on the file that was written again after the first, not
    // just on the one opened at the start.
    for (int removal = 1; removal <= 2; ++removal) {
        // On POSIX systems an open connection goes on working with a deleted file, so a write
        // could succeed and still be lost with it.
        fs::remove_all(player);
        store->SetInt("Alice_Grana", 10 * removal);
        EXPECT_TRUE(store->Keeps());
        EXPECT_EQ(store->Unkept(), 0u);
        ASSERT_TRUE(fs::exists(save)) << "removal " << removal;
        auto reopened = SqliteStore::Open(save, log);
        // This key and Alice_Game_3 are not set again in the loop, so the new file must receive
        // the whole store, not just the write that found the folder gone.
        EXPECT_EQ(reopened->GetString("Saves"), "|Alice#N");
        EXPECT_EQ(reopened->GetInt("Alice_Game_3"), 8);
        EXPECT_EQ(reopened->GetInt("Alice_Grana"), 10 * removal);
    }
    EXPECT_TRUE(log.Contains("was removed while the game ran; it was written again"));
    store->DeleteKey("Alice_Game_3");  // later writes go to the new file
    EXPECT_FALSE(SqliteStore::Open(save, log)->HasKey("Alice_Game_3"));
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeAgainStopsKeepingAndCountsWhatIsNotKept) {
    const fs::path player = folder / "player";
    fs::create_directories(player);
    auto store = SqliteStore::Open((player / "save.db").string(), log);
    store->SetInt("Alice_Grana", 10);
    fs::remove_all(player);
    { std::ofstream blocker(player); }  // a file where the folder was
    store->SetInt("Alice_Grana", 20);
    EXPECT_FALSE(store->Keeps());
    // Writes that failed are counted, not keys that were lost: the 10 vanished with the folder,
    // but it was kept when it was written.
    EXPECT_EQ(store->Unkept(), 1u);
    EXPECT_TRUE(log.Contains("cannot be written again"));
    store->SetInt("Alice_Game_1", 9);
    store->DeleteKey("Alice_Game_2");
    // The 20, the new Alice_Game_1 and the delete, which counts even though Alice_Game_2 was never
    // set.
    EXPECT_EQ(store->Unkept(), 3u);
    EXPECT_EQ(store->GetInt("Alice_Grana"), 20) << "shown for the run all the same";
}

TEST_F(SqliteStoreTest, AnotherFileInThePlaceOfTheSaveIsSetAsideAndTheSaveWrittenAgain) {
    auto store = SqliteStore::Open(file, log);
    store->SetInt("Alice_Grana", 10);
    const fs::path other = folder / "backup.db";
    RunSql(other.string(), "CREATE TABLE notes (a); INSERT INTO notes VALUES ('kept');");
    const std::string bytes = Bytes(other);
    // After the rename a file still exists at the path, but it is not the one the store has open,
    // so checking for existence alone would miss the change.
    fs::rename(other, file);
    store->SetInt("Alice_Game_1", 9);
    EXPECT_TRUE(store->Keeps());
    EXPECT_EQ(Bytes(file + ".damaged-1"), bytes);
    auto reopened = SqliteStore::Open(file, log);
    // The 10 was written before the swap and the 9 after it; both must be in the new file.
    EXPECT_EQ(reopened->GetInt("Alice_Grana"), 10);
    EXPECT_EQ(reopened->GetInt("Alice_Game_1"), 9);
}

TEST_F(SqliteStoreTest, UnkeptCountsEveryWriteThatDidNotReachTheFile) {
    auto store = SqliteStore::Open(file, log, {false, /*maxPages=*/4});
    store->SetInt("Ana_Grana", 10);
    EXPECT_EQ(store->Unkept(), 0u);
    store->SetString("Saves", std::string(20000, 'x'));  // the disk is full
    EXPECT_EQ(store->Unkept(), 1u);
    store->SetString("Saves", std::string(30000, 'y'));
    EXPECT_EQ(store->Unkept(), 2u);
    auto readOnly = SqliteStore::Open(file, log, {/*readOnly=*/true});
    readOnly->SetInt("Ana_Grana", 20);
    readOnly->DeleteKey("Ana_Grana");
    // A set and a delete each count as one write that did not reach the file.
    EXPECT_EQ(readOnly->Unkept(), 2u);
    // A MemoryStore counts its writes as unkept only when told that it does not keep; by default
    // the count stays 0.
    MemoryStore nowhere(/*keeps=*/false);
    nowhere.SetFloat("Ana_X", 1);
    EXPECT_EQ(nowhere.Unkept(), 1u);
    MemoryStore tests;
    tests.SetFloat("Ana_X", 1);
    EXPECT_EQ(tests.Unkept(), 0u);
}

TEST_F(SqliteStoreTest, AFileCopiedAfterEachWriteStaysTheSizeOfTheStore) {
    auto store = SqliteStore::Open(file, log);
    int copies = 0;
    bool busy = false;
    std::uint64_t lost = 0;
    // The callbacks read the test's variables by reference, so changing `busy` or `lost` further
    // down imitates a copy under way or one that failed.
    store->CopyAfterEachWrite({.copy = [&] { ++copies; },
                               .busy = [&] { return busy; },
                               .lost = [&] { return lost; }});
    std::uintmax_t largest = 0;
    for (int pass = 0; pass < 200; ++pass) {
        store->SetInt("Alice_Grana", 10 * pass);
        store->SetFloat("Alice_Z", 1.5f * static_cast<float>(pass));
        std::error_code none;
        // The -wal must be there and be empty: for a missing file this overload of file_size
        // returns the largest uintmax_t, not 0. An empty -wal means the main file holds every
        // write by itself.
        EXPECT_EQ(fs::file_size(file + "-wal", none), 0u) << "pass " << pass;
        largest = std::max(largest, fs::file_size(file));
    }
    // Two writes in each of 200 passes; the last pass, 199, leaves 10 * 199 = 1990 in Alice_Grana.
    EXPECT_EQ(copies, 400);
    EXPECT_LE(largest, 16384u) << "the file holds two keys";
    EXPECT_EQ(SqliteStore::Open(file + "", log)->GetInt("Alice_Grana"), 1990);

    EXPECT_FALSE(store->Copying());
    busy = true;
    EXPECT_TRUE(store->Copying());
    EXPECT_TRUE(store->Keeps());
    lost = 2;  // a copy that carried two writes failed
    // The store's own writes all reached its file, so the 2 comes from `lost` alone, and that is
    // enough to turn Keeps false.
    EXPECT_EQ(store->Unkept(), 2u);
    EXPECT_FALSE(store->Keeps());
}

TEST(RandomTest, RangeExcludesTheUpperBound) {
    Random random(3);
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) {
        const int r = random.Range(7, 10);
        // The asserts come before the array is used: r - 7 is its index, so an r outside 7 to 9
        // has to end the test first.
        ASSERT_GE(r, 7);
        ASSERT_LT(r, 10);
        seen[r - 7] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace

namespace {

/// A file another program holds locked is busy, not damaged: it stays where it is, untouched, and
/// opens whole once the lock is gone.
TEST_F(SqliteStoreTest, AFileHeldLockedByAnotherProgramIsNeverMovedAside) {
    {
        auto store = SqliteStore::Open(file, log);
        store->SetString("Saves", "|Maria#N");
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The other connection keeps its transaction open with a write pending. In WAL mode BEGIN
    // EXCLUSIVE alone would still let others read; the exclusive locking mode shuts them out as
    // well.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);
    SqliteStore::Limits quick;
    // The lock is held for as long as the next store lives, so a longer wait would only slow the
    // test down.
    quick.busyMilliseconds = 20;
    {
        auto store = SqliteStore::Open(file, log, quick);
        EXPECT_FALSE(store->Keeps());
    }
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    // The UPDATE set each value to itself and is now undone, so the file must open with the
    // contents it had before the lock.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    auto store = SqliteStore::Open(file, log);
    EXPECT_TRUE(store->Keeps());
    EXPECT_EQ(store->GetString("Saves"), "|Maria#N");
}

}  // namespace
