#include "engine/store/SqliteStore.hpp"

#include <sqlite3.h>

#include <cstdio>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3* OpenFile(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 200);
    return db;
}

bool Prepare(sqlite3* db) {
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=FULL")) return false;
    if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
        return false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return healthy;
}

/// The first "<path>.damaged-<n>" that does not exist yet.
std::string AsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        if (std::FILE* existing = std::fopen(candidate.c_str(), "rb")) {
            std::fclose(existing);
            continue;
        }
        return candidate;
    }
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Log& log) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = OpenFile(path);
        if (db) {
            std::unique_ptr<SqliteStore> store(new SqliteStore(db, log));
            if (Prepare(db) && store->LoadAll()) return store;
            store.reset();  // closes the file before it is moved
        }
        if (attempt == 1) break;
        const std::string aside = AsideName(path);
        if (std::rename(path.c_str(), aside.c_str()) == 0) {
            std::remove((path + "-wal").c_str());
            std::remove((path + "-shm").c_str());
            log.Error("the save file " + path + " could not be read; it was moved to " + aside +
                      " and a fresh save file was started");
        } else {
            break;
        }
    }
    log.Error("no save file could be opened at " + path + "; progress is kept only until the game closes");
    return std::unique_ptr<SqliteStore>(new SqliteStore(nullptr, log));
}

SqliteStore::~SqliteStore() {
    if (db_) sqlite3_close(db_);
}

bool SqliteStore::LoadAll() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return false;
    int result;
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!key) continue;
        switch (sqlite3_column_int(select, 1)) {
            case kInt: cache_.SetInt(key, sqlite3_column_int(select, 2)); break;
            case kFloat: cache_.SetFloat(key, static_cast<float>(sqlite3_column_double(select, 2))); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                cache_.SetString(key, text ? text : "");
            }
        }
    }
    sqlite3_finalize(select);
    return result == SQLITE_DONE;
}

void SqliteStore::Write(const std::string& key, const StoredValue& value) {
    if (!db_) return;
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                           nullptr) != SQLITE_OK) {
        log_.Error(std::string("the save file could not be written: ") + sqlite3_errmsg(db_));
        return;
    }
    sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, kInt);
        sqlite3_bind_int(upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, kFloat);
        sqlite3_bind_double(upsert, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert, 2, kString);
        sqlite3_bind_text(upsert, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert) != SQLITE_DONE) log_.Error(std::string("the save file could not be written: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(upsert);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    cache_.SetInt(key, value);
    Write(key, value);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    cache_.SetFloat(key, value);
    Write(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    Write(key, value);
}

void SqliteStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    if (!db_) return;
    sqlite3_stmt* erase = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(erase, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(erase) != SQLITE_DONE) log_.Error(std::string("the save file could not be written: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(erase);
}

}  // namespace engine
