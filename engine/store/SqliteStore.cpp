/*
 * Holds preferences in memory and mirrors them to an SQLite file, falling back to memory alone
 * when the file cannot be written. Opening goes in a fixed order: a read-only inspection decides
 * whether the file is usable, a bad one is renamed, and then a writable connection is made and
 * read into the cache. A setter changes the cache first and then runs one statement, whose outcome
 * updates the failure flag and counter. That order matters because, when the file turns out to
 * have moved, the new file is filled from the cache.
 */
#include "engine/store/SqliteStore.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// These numbers are stored in the kind column, so changing one would make existing files read back
// with wrong types.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

/// What a file at the store's path holds, as a read-only look finds it.
enum class Contents {
    Missing,     ///< no file
    Usable,      ///< an empty database, or the store's own table alone
    Foreign,     ///< a database with other tables, or the store's table in another shape
    Damaged,     ///< no database, or one that fails its check
    Unreadable,  ///< the file cannot be opened at all (permissions)
};

// Owns one prepared statement for the length of a scope. The handle stays null when preparing
// fails, so it is tested before use. It must be gone before sqlite3_close(), which refuses a
// connection with open statements.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

/// "file:" URI of `path`, every byte but letters, digits and "/-_." escaped.
std::string FileUri(const std::string& path, bool immutable) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        // A '?' or '#' left as it is would end the path within the URI, and a '%' would start an
        // escape. A space (0x20) becomes %20; c is unsigned so that c >> 4 stays within the 16
        // digits.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.';
        if (plain) uri += static_cast<char>(c);
        else uri += {'%', hex[c >> 4], hex[c & 15]};
    }
    return immutable ? uri + "?immutable=1" : uri;
}

sqlite3* OpenRead(const std::string& path, bool immutable, int busyMilliseconds) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileUri(path, immutable).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyMilliseconds);
    return db;
}

/// Every row of the store's table into `values`; false when it cannot be read through.
bool LoadAll(sqlite3* db, MemoryStore& values) {
    Statement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.handle) return false;
    int result;
    // The loop also ends on an error, so only SQLITE_DONE counts as success; rows read before the
    // error stay in `values`, and the callers drop them then.
    while ((result = sqlite3_step(select.handle)) == SQLITE_ROW) {
        const std::string key = Column(select.handle, 0);
        switch (sqlite3_column_int(select.handle, 1)) {
            case kInt: values.SetInt(key, sqlite3_column_int(select.handle, 2)); break;
            case kFloat: values.SetFloat(key, static_cast<float>(sqlite3_column_double(select.handle, 2))); break;
            default: values.SetString(key, Column(select.handle, 2));
        }
    }
    return result == SQLITE_DONE;
}

/// True for an empty database or the store's table alone; `hasTable` tells which.
bool IsStoreSchema(sqlite3* db, bool& hasTable, int& error) {
    // `error` stays as the caller set it when the schema could be read but is not the store's;
    // that is how Inspect() tells a foreign file from a damaged or unreachable one.
    Statement objects(db, "SELECT type, name, tbl_name FROM sqlite_master");
    if (!objects.handle) {
        error = sqlite3_errcode(db);
        return false;
    }
    int result;
    bool onlyOurs = true;
    while ((result = sqlite3_step(objects.handle)) == SQLITE_ROW) {
        const std::string type = Column(objects.handle, 0), name = Column(objects.handle, 1);
        const bool table = type == "table" && name == "prefs";
        // The TEXT primary key makes SQLite add an index of its own, named
        // sqlite_autoindex_prefs_1, which must not count as foreign.
        const bool keyIndex = type == "index" && Column(objects.handle, 2) == "prefs" &&
                              name.rfind("sqlite_autoindex_prefs_", 0) == 0;
        if (!table && !keyIndex) onlyOurs = false;
    }
    if (result != SQLITE_DONE) {
        error = sqlite3_errcode(db);
        return false;
    }
    Statement columns(db, "PRAGMA table_info(prefs)");
    std::set<std::string> names;
    while (columns.handle && sqlite3_step(columns.handle) == SQLITE_ROW) names.insert(Column(columns.handle, 1));
    hasTable = !names.empty();
    return onlyOurs && (names.empty() || names == std::set<std::string>{"key", "kind", "value"});
}

bool PassesCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    return check.handle && sqlite3_step(check.handle) == SQLITE_ROW && Column(check.handle, 0) == "ok";
}

/// Looks at the file without writing to it; `values` receives what a usable file holds.
Contents Inspect(const std::string& path, MemoryStore& values, int busyMilliseconds) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return Contents::Missing;
    // WAL needs its side files even to read; where they cannot be made, the file is read as it lies.
    for (const bool immutable : {false, true}) {
        sqlite3* db = OpenRead(path, immutable, busyMilliseconds);
        if (!db) continue;
        int error = SQLITE_OK;
        bool hasTable = false;
        Contents contents = Contents::Usable;
        if (!IsStoreSchema(db, hasTable, error)) {
            // These codes say the file could not be reached, not that its content is bad, so it is
            // tried again as immutable rather than renamed at once; another code, such as
            // SQLITE_NOTADB, means damage.
            const bool cannotOpen = error == SQLITE_CANTOPEN || error == SQLITE_READONLY || error == SQLITE_PERM ||
                                    error == SQLITE_IOERR || error == SQLITE_BUSY;
            contents = error == SQLITE_OK ? Contents::Foreign : cannotOpen ? Contents::Unreadable : Contents::Damaged;
        } else if (!PassesCheck(db) || (hasTable && !LoadAll(db, values))) {
            contents = Contents::Damaged;
        }
        sqlite3_close(db);
        if (contents != Contents::Unreadable) return contents;
    }
    return Contents::Unreadable;
}

sqlite3* OpenWrite(const std::string& path, const SqliteStore::Limits& limits) {
    if (limits.readOnly) return nullptr;
    sqlite3* db = nullptr;
    // Asked for read and write, SQLite may still open a protected file read-only and report
    // success, hence the second test.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_db_readonly(db, "main") != 0) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, limits.busyMilliseconds);
    if (limits.maxPages > 0) Exec(db, ("PRAGMA max_page_count=" + std::to_string(limits.maxPages)).c_str());
    bool wal;
    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        wal = mode.handle && sqlite3_step(mode.handle) == SQLITE_ROW && Column(mode.handle, 0) == "wal";
    }
    // CREATE TABLE IF NOT EXISTS writes nothing when the table is there, so the empty immediate
    // transaction asks for the write lock and shows now, not at the first save, whether writing is
    // possible.
    if (!wal || !Exec(db, "PRAGMA synchronous=FULL") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") ||
        !Exec(db, "BEGIN IMMEDIATE") || !Exec(db, "COMMIT")) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Replacing relies on `key` being the primary key: a second write of a key takes the place of its
// row, whatever type it had.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";

/// Binds a key and its value to a prepared kUpsert; false when there is no statement.
bool Bind(sqlite3_stmt* upsert, const std::string& key, const StoredValue& value) {
    if (!upsert) return false;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, kInt);
        sqlite3_bind_int(upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, kFloat);
        sqlite3_bind_double(upsert, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert, 2, kString);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    return true;
}

/// The first "<path>.damaged-<n>" that does not exist yet.
std::string AsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code ignored;
        if (!std::filesystem::exists(candidate, ignored)) return candidate;
    }
}

bool MoveAside(const std::string& path, const std::string& why, Log& log) {
    const std::string aside = AsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
    // The side files go along under matching names, so the old database keeps its log and a new
    // file at `path` does not meet it. They may not exist, so failures are ignored.
    for (const char* side : {"-wal", "-shm"}) std::rename((path + side).c_str(), (aside + side).c_str());
    log.Error("the save file " + path + " " + why + "; it was moved to " + aside + " untouched and a fresh save file was started");
    return true;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Log& log, const Limits& limits) {
    MemoryStore values;
    // Has to come before OpenWrite(), which would switch a foreign database to WAL and add a table
    // to it.
    const Contents contents = Inspect(path, values, limits.busyMilliseconds);
    const char* why = contents == Contents::Foreign  ? "holds another program's tables, not the game's"
                      : contents == Contents::Damaged ? "could not be read"
                                                      : nullptr;
    if (why && !MoveAside(path, why, log)) {
        log.Error("the save file " + path + " " + why + " and cannot be moved aside; progress is kept only until the game closes");
        return std::unique_ptr<SqliteStore>(new SqliteStore(nullptr, log, MemoryStore(), path, limits));
    }
    if (sqlite3* db = OpenWrite(path, limits)) {
        // Read again through the writable connection, so the cache starts from what this file
        // holds now; `values` serves only when writing is impossible.
        MemoryStore stored;
        if (LoadAll(db, stored))
            return std::unique_ptr<SqliteStore>(new SqliteStore(db, log, std::move(stored), path, limits));
        sqlite3_close(db);
    }
    if (contents == Contents::Usable)
        log.Error("the save file " + path + " can be read but not written; progress from now on is kept only until the game closes");
    else
        log.Error("no save file could be opened at " + path + "; progress is kept only until the game closes");
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(nullptr, log, contents == Contents::Usable ? std::move(values) : MemoryStore(), path, limits));
}

SqliteStore::~SqliteStore() {
    if (db_) sqlite3_close(db_);
}

void SqliteStore::Finish(sqlite3_stmt* statement) {
    // No transaction is open here, so the step commits by itself. A null statement counts as a
    // failed write. The log line appears at the first failure only, while unkept_ counts them all.
    if (!statement || sqlite3_step(statement) != SQLITE_DONE) {
        if (keeps_) log_.Error(std::string("the save file could not be written: ") + sqlite3_errmsg(db_) +
                               "; progress from now on may not be kept");
        keeps_ = false;
        ++unkept_;
        return;
    }
    // The step can succeed on a file that no longer has its name, so the place is checked after
    // each successful write; WriteAnew() may leave db_ null, which the next line tests.
    if (Moved()) WriteAnew();
    if (!db_ || !copier_.copy) return;
    // The copy takes whole files: without the fold the WAL, and each copy, would grow with every write.
    sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    copier_.copy();
}

bool SqliteStore::Moved() const {
    int moved = 0;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

void SqliteStore::WriteAnew() {
    sqlite3_close_v2(db_);  // once the write's own statement is finalized
    std::error_code ignored;
    // Another file in its place (a copy put back by hand) is kept, aside, as a damaged one would be.
    if (std::filesystem::exists(path_, ignored)) MoveAside(path_, "took the place of the game's save file while it ran", log_);
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    db_ = OpenWrite(path_, limits_);
    // One transaction for all values: the new file gets everything or nothing, with one commit
    // instead of one per key.
    bool written = db_ && Exec(db_, "BEGIN IMMEDIATE");
    for (auto value = cache_.Values().begin(); written && value != cache_.Values().end(); ++value) {
        Statement upsert(db_, kUpsert);
        written = Bind(upsert.handle, value->first, value->second) && sqlite3_step(upsert.handle) == SQLITE_DONE;
    }
    if (written && Exec(db_, "COMMIT")) {
        log_.Warning("the save file " + path_ + " was removed while the game ran; it was written again, with "
                     "everything the game holds");
        return;
    }
    // Closing drops an unfinished transaction, and a null db_ is accepted. unkept_ grows by one,
    // for the write that led here.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    keeps_ = false;
    ++unkept_;
    log_.Error("the save file " + path_ + " was removed while the game ran and cannot be written again; "
               "progress from now on is kept only until the game closes");
}

void SqliteStore::Write(const std::string& key, const StoredValue& value) {
    if (!db_) {
        ++unkept_;
        return;
    }
    Statement upsert(db_, kUpsert);
    Finish(Bind(upsert.handle, key, value) ? upsert.handle : nullptr);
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
    // Removed from the cache first, or WriteAnew() would bring the key back. Deleting a key that
    // has no row is still a successful write.
    cache_.DeleteKey(key);
    if (!db_) {
        ++unkept_;
        return;
    }
    Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
    if (erase.handle) sqlite3_bind_text(erase.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Finish(erase.handle);
}

}  // namespace engine
