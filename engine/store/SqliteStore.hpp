#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/store/PreferenceStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

/// The preference store in an SQLite file: one row per key, every write committed at once (WAL,
/// synchronous FULL, so a pass's money survives a power cut). Keys and values are always bound as
/// parameters and read back with their full length (a string may hold NUL bytes). Values are also kept
/// in memory, so reads never touch the disk. A write that meets another connection's lock waits up to
/// two seconds.
///
/// Before anything is written, the file's schema is checked: only an empty database or one holding
/// just the store's own table (key, kind, value) is used. Anything else (another program's database, a
/// table of the wrong shape, a file that is no database or fails its check) is moved aside untouched
/// to "<file>.damaged-<n>" with a log line, and a fresh store starts.
///
/// A file that can be read but not written (a read-only file or device, a folder where WAL's side files
/// cannot be made) is read, through a read-only connection (with `immutable=1` when not even the
/// side files can be made), and its values are shown; the store then keeps writes in memory only and
/// Keeps() is false. When no file can be opened at all the store starts empty in memory, Keeps() false.
/// A write that fails later (a full disk) makes Keeps() false too.
///
/// After each write the store looks whether its file is still where it was opened: a file removed while
/// the game runs (its folder deleted, say) would take every later write with it. Then it makes the folder
/// again and writes everything it holds to a new file there, with a log line; where that cannot be done
/// Keeps() becomes false.
class SqliteStore final : public PreferenceStore {
public:
    /// What tests use to play a device that allows no writing, or a full one.
    struct Limits {
        bool readOnly = false;  ///< open the file for reading only, as on a read-only device
        int maxPages = 0;       ///< above 0: the file may not grow past this many pages, as on a full disk
        int busyMilliseconds = 2000;  ///< how long a read or write waits for another program's lock
    };

    static std::unique_ptr<SqliteStore> Open(const std::string& path, Log& log) { return Open(path, log, Limits()); }
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Log& log, const Limits& limits);
    ~SqliteStore() override;

    int GetInt(const std::string& key) const override { return cache_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return cache_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return cache_.GetString(key); }
    bool HasKey(const std::string& key) const override { return cache_.HasKey(key); }
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    std::optional<StoredValue> Value(const std::string& key) const override { return cache_.Value(key); }
    bool Keeps() const override { return db_ != nullptr && keeps_ && !(copier_.lost && copier_.lost() > 0); }
    std::uint64_t Unkept() const override { return unkept_ + (copier_.lost ? copier_.lost() : 0); }
    bool Copying() const override { return copier_.busy && copier_.busy(); }

    /// False when the store has no file to write to (it reads from memory only).
    bool OnDisk() const { return db_ != nullptr; }

    /// Where the file is only a working copy that must be copied to lasting storage after each write (a
    /// browser's): what does the copying.
    struct Copier {
        std::function<void()> copy;             ///< starts a copy that carries the write just made
        std::function<bool()> busy;             ///< a copy is under way or due
        std::function<std::uint64_t()> lost;    ///< writes carried by copies that failed
    };
    /// From now on each write that reached the file folds the WAL back into the file (so that what is
    /// copied stays the size of the store, not of its history) and then calls `copier.copy`.
    void CopyAfterEachWrite(Copier copier) { copier_ = std::move(copier); }

private:
    SqliteStore(sqlite3* db, Log& log, MemoryStore values, std::string path, Limits limits)
        : db_(db), log_(log), cache_(std::move(values)), path_(std::move(path)), limits_(limits) {}
    /// Runs a prepared write; on failure logs it and stops keeping.
    void Finish(sqlite3_stmt* statement);
    void Write(const std::string& key, const StoredValue& value);
    /// The file is no longer where it was opened (removed, or replaced by another).
    bool Moved() const;
    /// Makes the file's folder again and writes every value to a new file; on failure stops keeping.
    void WriteAnew();

    sqlite3* db_;
    Log& log_;
    MemoryStore cache_;
    std::string path_;
    Limits limits_;
    bool keeps_ = true;
    std::uint64_t unkept_ = 0;
    Copier copier_;
};

}  // namespace engine
