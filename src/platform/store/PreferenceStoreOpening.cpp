// Opening the preference store: where its file lives, reading it on a read-only connection,
// refusing a later version's store, setting aside one that cannot be read, and opening the
// connection saves go through.
#include "platform/store/PreferenceStoreImpl.h"

#include "platform/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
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

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->log = &log;
    impl_->openOrRecover();
}

bool PreferenceStore::newerVersion() const { return impl_->newerVersion; }

const std::filesystem::path& PreferenceStore::file() const { return impl_->file; }

std::filesystem::path PreferenceStore::defaultDirectory(const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) return *dataDir;
    // Relative values are invalid under the XDG base-directory rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "broadside";
    return homeDirectory() / ".local" / "share" / "broadside";
}

// Reads the file first, on a read-only connection, then opens it for writing. Only a file whose
// contents cannot be read is moved aside; one that reads but cannot be written (a full disk, a
// read-only file or folder) is played from memory while each save tries again.
void PreferenceStore::Impl::openOrRecover() {
    if (hasContents(file) && !readFile() && !recoverFromFailedRead()) return;
    closeConnection();
    retryWriting = true;
    readyToWrite();
}

// Drops what the failed read loaded and says what became of the file: true once an unreadable
// one is moved aside (a new store may take its place), false when it stays where it is and the
// store never saves.
bool PreferenceStore::Impl::recoverFromFailedRead() {
    const std::string unread = "Preference store " + file.string() + " cannot be read (" + failure + ")";
    const bool unreadable = isContentError(failureCode);
    closeConnection();
    values.clear();
    if (newerVersion) return false;
    if (!unreadable) {
        log->error(unread + "; it is left as it is, the game plays on first-run values and saves nothing");
        return false;
    }
    const auto aside = moveAside();
    if (!aside) {
        log->error(unread + " nor moved aside (" + failure + "); the game plays on first-run values and saves nothing");
        return false;
    }
    log->error(unread + "; moved it to " + aside->string() + " and started from first-run values");
    return true;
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

// Renames the unreadable file (and its write-ahead log and index, which belong to it) to the
// first free "<file>.broken-<n>".
std::optional<std::filesystem::path> PreferenceStore::Impl::moveAside() {
    std::error_code ec;
    for (int n = 1;; ++n) {
        const fs::path aside = withSuffix(file, ".broken-" + std::to_string(n));
        if (isPresent(aside)) continue;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (!moveIfPresent(withSuffix(file, suffix), withSuffix(aside, suffix), ec)) {
                failure = ec.message();
                return std::nullopt;
            }
        }
        return aside;
    }
}

}  // namespace engine
