// Saving the preference store: the changes since the last save written in one transaction, and
// the "not saving" state a failure starts, said once and kept until a later save works.
#include "platform/store/PreferenceStoreImpl.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

bool PreferenceStore::save() {
    Impl& impl = *impl_;
    if (!impl.pending) return true;
    if (impl.file.empty()) {
        impl.clearPending();
        return true;
    }
    if (!impl.readyToWrite()) return false;
    const int number = impl.savesLogged + 1;
    if (impl.logSaves) impl.log->info("store save " + std::to_string(number) + ": " + impl.describeChanges());
    if (!impl.writeChanges()) {
        impl.reportFailure("cannot be saved (" + impl.failure + ")");
        return false;
    }
    impl.clearPending();
    impl.reportSaved(number);
    return true;
}

bool PreferenceStore::saving() const { return impl_->file.empty() || (impl_->db && !impl_->failing); }

void PreferenceStore::logSaves() { impl_->logSaves = true; }

// Whether the connection saves go through is open, trying again to open it if it may.
bool PreferenceStore::Impl::readyToWrite() {
    if (db) return true;
    if (!retryWriting) return false;  // said when it was opened
    if (openWriter()) return true;
    reportFailure("cannot be written (" + failure + ")");
    return false;
}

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

// After save `number` is committed: ends a run of failures, and closes the save's logged line.
void PreferenceStore::Impl::reportSaved(int number) {
    if (failing) {
        failing = false;
        log->info("Preference store " + file.string() + ": saving again");
    }
    if (logSaves) {
        savesLogged = number;
        log->info("store saved " + std::to_string(number));
    }
}

// Said once per run of failures; the next save that works says it is saving again.
void PreferenceStore::Impl::reportFailure(const std::string& what) {
    if (failing) return;
    failing = true;
    log->error("Preference store " + file.string() + " " + what +
               ": progress is not being saved; each save tries again");
}

}  // namespace engine
