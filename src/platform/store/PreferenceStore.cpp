// Preference store on SQLite. The whole table is loaded into memory at open, on a read-only
// connection, before a second connection opens the file for writing; save() writes only the keys
// changed since the last save, in one transaction, with a write-ahead log synced in full at each
// commit, so a killed process or a power cut leaves the last completed save intact.
#include "platform/store/PreferenceStore.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks the file as this game's store ("BRDS"), so that some other SQLite database found at the
// path is never taken for one (or changed).
constexpr int kApplicationId = 0x42524453;
// Bumped whenever the table layout changes.
constexpr int kSchemaVersion = 1;
// How long a statement waits for another connection's lock before failing, ms.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";

// One row per key. The value column has no declared type, so SQLite keeps each value exactly as
// bound (a string such as "007" stays a string); the checks keep the type column and the value
// in step.
const std::string kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE preferences ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type TEXT NOT NULL CHECK (type IN ('int', 'string')),"
    "  value NOT NULL,"
    "  CHECK ((type = 'int' AND typeof(value) = 'integer') OR (type = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
    "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
    "COMMIT;";

constexpr const char* kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

struct DatabaseCloser {
    // close_v2 waits for statements still alive, so member order cannot leak the connection.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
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

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

fs::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

// The store file (suffix "") and the files SQLite keeps beside it.
constexpr std::array<const char*, 4> kCompanions = {"", "-wal", "-shm", "-journal"};

bool isPresent(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// A file that holds something: a store (or its log) to read rather than a new one to make.
bool hasContents(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

// Failures that say the bytes are not a readable store, as opposed to a file that cannot be
// reached or written.
bool isContentError(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// "file:" URI of `path` opened as an immutable file, its bytes percent-encoded where a URI needs it.
std::string immutableUri(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    std::string uri = "file:";
    for (const unsigned char c : (ec ? path : absolute).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

bool moveIfPresent(const fs::path& from, const fs::path& to, std::error_code& ec) {
    if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) return true;
    if (ec) return false;
    fs::rename(from, to, ec);
    return !ec;
}

}  // namespace

struct PreferenceStore::Impl {
    fs::path file;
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

    // --- opening -------------------------------------------------------------------------------

    void openOrRecover();
    bool readFile();
    bool openReader(bool immutable);
    bool readSchema(bool& fresh);
    bool checkIntegrity();
    bool loadRows();
    bool loadRow(sqlite3_stmt* select);
    bool openWriter();
    bool prepareSchema();
    bool prepareStatements();
    void closeConnection();
    std::optional<fs::path> moveAside();
    void reportFailure(const std::string& what);

    // --- saving --------------------------------------------------------------------------------

    bool writeChanges();
    std::string describeChanges() const;
    bool deleteRemoved();
    bool upsertChanged();
    void clearPending();

    // --- in memory -----------------------------------------------------------------------------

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

    // --- SQLite helpers: each returns false and records the failure --------------------------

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
};

// --- opening -----------------------------------------------------------------------------------

// Reads the file first, on a read-only connection, then opens it for writing. Only a file whose
// contents cannot be read is moved aside; one that reads but cannot be written (a full disk, a
// read-only file or folder) is played from memory while each save tries again.
void PreferenceStore::Impl::openOrRecover() {
    const std::string name = file.string();
    if (hasContents(file)) {
        if (!readFile()) {
            const std::string reason = failure;
            const bool unreadable = isContentError(failureCode);
            closeConnection();
            values.clear();
            if (newerVersion) return;
            if (!unreadable) {
                log->error("Preference store " + name + " cannot be read (" + reason +
                           "); it is left as it is, the game plays on first-run values and saves nothing");
                return;
            }
            const auto aside = moveAside();
            if (!aside) {
                log->error("Preference store " + name + " cannot be read (" + reason + ") nor moved aside (" +
                           failure + "); the game plays on first-run values and saves nothing");
                return;
            }
            log->error("Preference store " + name + " cannot be read (" + reason + "); moved it to " +
                       aside->string() + " and started from first-run values");
        }
        closeConnection();
    }
    retryWriting = true;
    if (!openWriter()) reportFailure("cannot be written (" + failure + ")");
}

// Read as an immutable file, which makes no index or log beside it (so a full disk or a read-only
// folder reads as well as any), unless a write-ahead log holds saves not yet copied into it.
bool PreferenceStore::Impl::readFile() {
    const bool logged = hasContents(withSuffix(file, "-wal"));
    bool fresh = false;
    return openReader(!logged) && readSchema(fresh) && (fresh || (checkIntegrity() && loadRows()));
}

bool PreferenceStore::Impl::openReader(bool immutable) {
    sqlite3* opened = nullptr;
    const std::string name = immutable ? immutableUri(file) : file.string();
    const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    db.reset(opened);
    return check(code) && check(sqlite3_busy_timeout(db.get(), kBusyTimeoutMs));
}

bool PreferenceStore::Impl::readHeader(int& applicationId, int& version, int& objects) {
    return queryInt("PRAGMA application_id", applicationId) && queryInt("PRAGMA user_version", version) &&
           queryInt("SELECT count(*) FROM sqlite_schema", objects);
}

// Accepts this game's store of this version, or a database with nothing in it yet (`fresh`: a
// first start stopped before its table was made); a later version's store is kept for that version.
bool PreferenceStore::Impl::readSchema(bool& fresh) {
    int applicationId = 0, version = 0, objects = 0;
    if (!readHeader(applicationId, version, objects)) return false;
    newerVersion = applicationId == kApplicationId && version > kSchemaVersion;
    if (newerVersion) return failWith("written by a newer version of the game", SQLITE_NOTADB);
    fresh = applicationId == 0 && version == 0 && objects == 0;
    if (!fresh && (applicationId != kApplicationId || version != kSchemaVersion))
        return failWith("not a preference store of this game", SQLITE_NOTADB);
    return true;
}

bool PreferenceStore::Impl::checkIntegrity() {
    std::string result;
    if (!queryText("PRAGMA quick_check", result)) return false;
    return result == "ok" || failWith("damaged: " + result, SQLITE_CORRUPT);
}

bool PreferenceStore::Impl::loadRows() {
    Statement select;
    if (!prepare("SELECT key, type, value FROM preferences", select)) return false;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW)
        if (!loadRow(select.get()))
            return failWith("malformed value under key \"" + std::string(columnText(select.get(), 0)) + "\"",
                            SQLITE_CORRUPT);
    return check(code, SQLITE_DONE);
}

bool PreferenceStore::Impl::loadRow(sqlite3_stmt* select) {
    const std::string_view type = columnText(select, 1);
    const int storage = sqlite3_column_type(select, 2);
    Value value;
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(select, 2);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(number);
    } else if (type == kTypeString && storage == SQLITE_TEXT) {
        value = std::string(columnText(select, 2));
    } else {
        return false;
    }
    values.insert_or_assign(std::string(columnText(select, 0)), Entry{std::move(value), false});
    return true;
}

// The connection saves go through, on a store already read (or a new one). The files a failed
// attempt made are removed again: no empty store is left to be taken for a new game at the next
// start, and no stray log or index beside a store that stays as it was.
bool PreferenceStore::Impl::openWriter() {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) return failWith("cannot create its directory: " + ec.message(), SQLITE_CANTOPEN);
    // An empty store file counts as absent: it holds nothing a failed attempt could lose.
    std::array<bool, kCompanions.size()> present{};
    for (std::size_t i = 0; i < kCompanions.size(); ++i)
        present[i] = i == 0 ? hasContents(file) : isPresent(withSuffix(file, kCompanions[i]));
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(opened);
    bool ready = check(code);
    // SQLite opens a file it may not write read-only, without a word.
    if (ready && sqlite3_db_readonly(db.get(), "main") == 1) ready = failWith("the file is read-only", SQLITE_READONLY);
    ready = ready && check(sqlite3_busy_timeout(db.get(), kBusyTimeoutMs)) && prepareSchema() && prepareStatements();
    if (ready) return true;
    closeConnection();
    for (std::size_t i = 0; i < kCompanions.size(); ++i)
        if (!present[i]) fs::remove(withSuffix(file, kCompanions[i]), ec);
    return false;
}

// Accepts this game's store or a brand-new empty file (which gets the table); refuses anything
// else before changing it.
bool PreferenceStore::Impl::prepareSchema() {
    int applicationId = 0, version = 0, objects = 0;
    if (!readHeader(applicationId, version, objects)) return false;
    const bool ours = applicationId == kApplicationId && version == kSchemaVersion;
    const bool empty = applicationId == 0 && version == 0 && objects == 0;
    if (!ours && !empty) return failWith("not a preference store of this game", SQLITE_NOTADB);
    // A full sync at every commit: a completed save survives a power cut, not just a crash.
    if (!exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;")) return false;
    return ours || exec(kCreateSchema);
}

bool PreferenceStore::Impl::prepareStatements() {
    return prepare("BEGIN IMMEDIATE", begin) && prepare("COMMIT", commit) && prepare("ROLLBACK", rollback) &&
           prepare(kUpsert, upsert) && prepare("DELETE FROM preferences WHERE key = ?1", remove) &&
           prepare("DELETE FROM preferences", removeAll);
}

void PreferenceStore::Impl::closeConnection() {
    for (Statement* statement : {&begin, &commit, &rollback, &upsert, &remove, &removeAll}) statement->reset();
    db.reset();
}

// Renames the unreadable file (and its write-ahead log and index, which belong to it) to the
// first free "<file>.broken-<n>".
std::optional<fs::path> PreferenceStore::Impl::moveAside() {
    std::error_code ec;
    for (int n = 1;; ++n) {
        const fs::path aside = withSuffix(file, ".broken-" + std::to_string(n));
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (!moveIfPresent(withSuffix(file, suffix), withSuffix(aside, suffix), ec)) {
                failure = ec.message();
                return std::nullopt;
            }
        }
        return aside;
    }
}

// Said once per run of failures; the next save that works says it is saving again.
void PreferenceStore::Impl::reportFailure(const std::string& what) {
    if (failing) return;
    failing = true;
    log->error("Preference store " + file.string() + " " + what +
               ": progress is not being saved; each save tries again");
}

// --- saving ------------------------------------------------------------------------------------

bool PreferenceStore::Impl::writeChanges() {
    if (!run(begin.get())) return false;
    if ((!clearAll || run(removeAll.get())) && deleteRemoved() && upsertChanged() && run(commit.get())) return true;
    // Some errors end the transaction by themselves; otherwise undo what this save wrote.
    if (sqlite3_get_autocommit(db.get()) == 0) {
        const std::string reason = failure;
        if (!run(rollback.get())) failure = reason + "; rollback failed too: " + failure;
    }
    return false;
}

std::string PreferenceStore::Impl::describeChanges() const {
    nlohmann::json set = nlohmann::json::object();
    for (const auto& [key, entry] : values) {
        if (!entry.dirty) continue;
        if (const int* number = std::get_if<int>(&entry.value))
            set[key] = *number;
        else
            set[key] = std::get<std::string>(entry.value);
    }
    const nlohmann::json changes{{"clear", clearAll}, {"delete", deleted}, {"set", std::move(set)}};
    return changes.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PreferenceStore::Impl::deleteRemoved() {
    for (const std::string& key : deleted)
        if (!bindText(remove.get(), 1, key) || !run(remove.get())) return false;
    return true;
}

bool PreferenceStore::Impl::upsertChanged() {
    sqlite3_stmt* statement = upsert.get();
    for (const auto& [key, entry] : values) {
        if (!entry.dirty) continue;
        bool bound = bindText(statement, 1, key);
        if (const int* number = std::get_if<int>(&entry.value))
            bound = bound && bindText(statement, 2, kTypeInt) && check(sqlite3_bind_int(statement, 3, *number));
        else
            bound = bound && bindText(statement, 2, kTypeString) &&
                    bindText(statement, 3, std::get<std::string>(entry.value));
        if (!bound || !run(statement)) return false;
    }
    return true;
}

void PreferenceStore::Impl::clearPending() {
    for (auto& [key, entry] : values) entry.dirty = false;
    deleted.clear();
    clearAll = false;
    pending = false;
}

// --- in memory ---------------------------------------------------------------------------------

// The entry for `key`, created (holding int 0) when missing; the flag tells whether it was created.
std::pair<Entry&, bool> PreferenceStore::Impl::slot(std::string_view key) {
    auto it = values.lower_bound(key);
    if (it != values.end() && it->first == key) return {it->second, false};
    it = values.emplace_hint(it, std::string(key), Entry{});
    return {it->second, true};
}

// --- SQLite helpers ----------------------------------------------------------------------------

bool PreferenceStore::Impl::check(int code, int expected) {
    if (code == expected) return true;
    failureCode = code;
    failure = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    return false;
}

bool PreferenceStore::Impl::failWith(std::string reason, int code) {
    failureCode = code;
    failure = std::move(reason);
    return false;
}

bool PreferenceStore::Impl::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(db.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return check(code);
}

bool PreferenceStore::Impl::run(sqlite3_stmt* statement) {
    const bool done = check(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_reset(statement);
    return done;
}

bool PreferenceStore::Impl::queryInt(const char* sql, int& result) {
    Statement statement;
    if (!prepare(sql, statement) || !check(sqlite3_step(statement.get()), SQLITE_ROW)) return false;
    result = sqlite3_column_int(statement.get(), 0);
    return true;
}

bool PreferenceStore::Impl::queryText(const char* sql, std::string& result) {
    Statement statement;
    if (!prepare(sql, statement) || !check(sqlite3_step(statement.get()), SQLITE_ROW)) return false;
    result = columnText(statement.get(), 0);
    return true;
}

bool PreferenceStore::Impl::bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // Static: the text outlives the step that reads it.
    return check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

// --- public API --------------------------------------------------------------------------------

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->log = &log;
    impl_->openOrRecover();
}

PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const int* value = impl_->find<int>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return std::string(getStringView(key, defaultValue));
}

std::string_view PreferenceStore::getStringView(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = impl_->find<std::string>(key);
    return value ? std::string_view(*value) : defaultValue;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    auto [entry, created] = impl_->slot(key);
    const int* current = std::get_if<int>(&entry.value);
    if (!created && current && *current == value) return;
    entry.value = value;
    impl_->markChanged(entry);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    auto [entry, created] = impl_->slot(key);
    if (auto* current = std::get_if<std::string>(&entry.value)) {
        if (!created && *current == value) return;
        current->assign(value);  // reuses the buffer: no allocation when the new text fits
    } else {
        entry.value.emplace<std::string>(value);
    }
    impl_->markChanged(entry);
}

bool PreferenceStore::hasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void PreferenceStore::deleteKey(std::string_view key) {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    // After a pending deleteAll the table is emptied anyway.
    if (!impl_->clearAll) impl_->deleted.emplace(key);
    impl_->pending = true;
}

void PreferenceStore::deleteAll() {
    impl_->values.clear();
    impl_->deleted.clear();
    impl_->clearAll = true;
    impl_->pending = true;
}

bool PreferenceStore::save() {
    Impl& impl = *impl_;
    if (!impl.pending) return true;
    if (impl.file.empty()) {
        impl.clearPending();
        return true;
    }
    if (!impl.db) {
        if (!impl.retryWriting) return false;  // said when it was opened
        if (!impl.openWriter()) {
            impl.reportFailure("cannot be written (" + impl.failure + ")");
            return false;
        }
    }
    const int number = impl.savesLogged + 1;
    if (impl.logSaves) impl.log->info("store save " + std::to_string(number) + ": " + impl.describeChanges());
    if (!impl.writeChanges()) {
        impl.reportFailure("cannot be saved (" + impl.failure + ")");
        return false;
    }
    impl.clearPending();
    if (impl.failing) {
        impl.failing = false;
        impl.log->info("Preference store " + impl.file.string() + ": saving again");
    }
    if (impl.logSaves) {
        impl.savesLogged = number;
        impl.log->info("store saved " + std::to_string(number));
    }
    return true;
}

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> result;
    result.reserve(impl_->values.size());
    for (const auto& [key, entry] : impl_->values) result.push_back(key);
    return result;
}

void PreferenceStore::logSaves() { impl_->logSaves = true; }

const std::filesystem::path& PreferenceStore::file() const { return impl_->file; }

bool PreferenceStore::saving() const { return impl_->file.empty() || (impl_->db && !impl_->failing); }

bool PreferenceStore::newerVersion() const { return impl_->newerVersion; }

std::filesystem::path PreferenceStore::defaultDirectory(const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) return *dataDir;
    // Relative values are invalid under the XDG base-directory rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "broadside";
    return homeDirectory() / ".local" / "share" / "broadside";
}

}  // namespace engine
