#pragma once
#include <memory>
#include <string>

#include "engine/store/PreferenceStore.hpp"

struct sqlite3;

namespace engine {

class Log;

/// The preference store in an SQLite file: one row per key, every write committed at once (WAL,
/// synchronous FULL, so a pass's money survives a power cut). Keys and values are always bound as
/// parameters. Values are also kept in memory, so reads never touch the disk.
/// A file that cannot be read as a store is moved aside (to "<file>.damaged-<n>") with a log line and
/// a fresh store starts; when no file can be written at all, the store keeps values in memory only.
class SqliteStore final : public PreferenceStore {
public:
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Log& log);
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

    /// False when the store fell back to memory only.
    bool OnDisk() const { return db_ != nullptr; }

private:
    SqliteStore(sqlite3* db, Log& log) : db_(db), log_(log) {}
    bool LoadAll();
    void Write(const std::string& key, const StoredValue& value);

    sqlite3* db_;
    Log& log_;
    MemoryStore cache_;
};

}  // namespace engine
