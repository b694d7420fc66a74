#pragma once
// What the preference store's sources share: the values held in memory, the SQLite connections
// and statements, and the failure the last SQLite call recorded. The whole table is loaded into
// memory at open, on a read-only connection, before a second connection opens the file for
// writing; save() writes only the keys changed since the last save, in one transaction, with a
// write-ahead log synced in full at each commit, so a killed process or a power cut leaves the
// last completed save intact. Only the store's own sources include this: no other header may
// expose a SQLite type.
//   PreferenceStore.cpp         the keys held in memory
//   PreferenceStoreOpening.cpp  reading the file, setting aside one that cannot be read, the writer
//   PreferenceStoreSaving.cpp   writing the changes, and the "not saving" state across retries
//   PreferenceStoreSqlite.cpp   SQLite calls that record why they failed
#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

struct PreferenceStore::Impl {
    // The type column's words for the two kinds of value.
    static constexpr const char* kTypeInt = "int";
    static constexpr const char* kTypeString = "string";

    struct DatabaseCloser {
        // close_v2 waits for statements still alive, so member order cannot leak the connection.
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    using Value = std::variant<int, std::string>;
    struct Entry {
        Value value;
        bool dirty = true;  // changed since the last save
    };

    std::filesystem::path file;
    Log* log = nullptr;  // null for the in-memory store, which never fails

    std::map<std::string, Entry, std::less<>> values;
    std::set<std::string, std::less<>> deleted;  // keys to delete at the next save
    bool clearAll = false;                       // deleteAll since the last save: empty the table first
    bool pending = false;                        // anything to write at the next save
    bool logSaves = false;                       // each save logs what it writes, then its commit
    int savesLogged = 0;

    // The connection comes first so that it is closed after its statements are finalized.
    Database db;
    Statement begin, commit, rollback, upsert, remove, removeAll;

    int failureCode = SQLITE_OK;  // why the last SQLite step failed
    std::string failure;

    // Whether save() may try again to open the file for writing: false for a file that could not
    // be read (writing first-run values over it would lose it) and for a newer game's file.
    bool retryWriting = false;
    bool newerVersion = false;  // the file holds a store of a later version of the game
    bool failing = false;       // a save failure was reported and no save has worked since

    // --- opening (PreferenceStoreOpening.cpp) ------------------------------------------------

    void openOrRecover();
    bool recoverFromFailedRead();
    bool readFile();
    bool openReader(bool immutable);
    bool readSchema(bool& fresh);
    bool checkIntegrity();
    bool loadRows();
    bool loadRow(sqlite3_stmt* select);
    // The connection saves go through; false (and the failure recorded) when it cannot be had.
    bool openWriter();
    bool prepareSchema();
    bool prepareStatements();
    std::optional<std::filesystem::path> moveAside();

    // --- saving (PreferenceStoreSaving.cpp) --------------------------------------------------

    bool readyToWrite();
    bool writeChanges();
    std::string describeChanges() const;
    bool deleteRemoved();
    bool upsertChanged();
    void clearPending();
    void reportSaved(int number);
    void reportFailure(const std::string& what);

    // --- in memory (PreferenceStore.cpp) -----------------------------------------------------

    std::pair<Entry&, bool> slot(std::string_view key);
    void markChanged(Entry& entry) {
        entry.dirty = true;
        pending = true;
    }
    template <typename T>
    const T* find(std::string_view key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second.value);
    }

    // --- SQLite helpers (PreferenceStoreSqlite.cpp): each returns false and records the failure

    bool check(int code, int expected = SQLITE_OK);
    bool failWith(std::string reason, int code);
    bool exec(const std::string& sql) { return check(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr)); }
    bool prepare(const char* sql, Statement& statement);
    bool run(sqlite3_stmt* statement);
    bool queryInt(const char* sql, int& result);
    // The file's application id, schema version and how many objects its schema holds.
    bool readHeader(int& applicationId, int& version, int& objects);
    bool queryText(const char* sql, std::string& result);
    bool bindText(sqlite3_stmt* statement, int index, std::string_view text);
    void closeConnection();
    // Column `column` of the current row as text (empty for NULL), valid until the next step.
    static std::string_view columnText(sqlite3_stmt* statement, int column);
};

}  // namespace engine
