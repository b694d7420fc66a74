// The preference store's calls into SQLite: each returns false on failure and keeps SQLite's
// code and message for the line the store logs about it.
#include "platform/store/PreferenceStoreImpl.h"

namespace engine {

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

bool PreferenceStore::Impl::readHeader(int& applicationId, int& version, int& objects) {
    return queryInt("PRAGMA application_id", applicationId) && queryInt("PRAGMA user_version", version) &&
           queryInt("SELECT count(*) FROM sqlite_schema", objects);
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

void PreferenceStore::Impl::closeConnection() {
    for (Statement* statement : {&begin, &commit, &rollback, &upsert, &remove, &removeAll}) statement->reset();
    db.reset();
}

std::string_view PreferenceStore::Impl::columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

}  // namespace engine
