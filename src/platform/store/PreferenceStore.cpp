// The preference store's keys in memory: reads, writes and deletions, each pending until save().
#include "platform/store/PreferenceStoreImpl.h"

namespace engine {

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}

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

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> result;
    result.reserve(impl_->values.size());
    for (const auto& [key, entry] : impl_->values) result.push_back(key);
    return result;
}

// The entry for `key`, created (holding int 0) when missing; the flag tells whether it was created.
auto PreferenceStore::Impl::slot(std::string_view key) -> std::pair<Entry&, bool> {
    auto it = values.lower_bound(key);
    if (it != values.end() && it->first == key) return {it->second, false};
    it = values.emplace_hint(it, std::string(key), Entry{});
    return {it->second, true};
}

}  // namespace engine
