#pragma once
// The engine's key/value preference store: integer and string values under string keys, kept
// in one SQLite file between runs. Reads come from memory (the whole table is loaded at open);
// writes, deletions and deleteAll wait in memory until save(), which writes only what changed
// since the last save in one transaction. A crash therefore loses only unsaved writes and
// never leaves a half-written save behind. Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // In-memory store (nothing on disk): for tests. save() always succeeds.
    PreferenceStore();
    // Opens or creates the store file `file`, creating its directory. `log` must outlive the store.
    // - A file whose contents are not a readable store of this game is moved aside to
    //   "<file>.broken-<n>" (the first free n from 1), one error line in `log` names both paths,
    //   and the store starts empty (first-run values).
    // - A file that reads but cannot be written (a full disk, a read-only file or folder) is
    //   loaded; one error line says progress is not being saved, and each save() tries again.
    //   A store file this creates is never left behind empty.
    // - A file that cannot be reached at all (no read permission) is left as it is; the store
    //   starts empty and never saves.
    // - A store of a newer version of the game is left untouched: newerVersion() is true, the
    //   store is empty and never saves. The app refuses to start on it.
    PreferenceStore(std::filesystem::path file, Log& log);
    // Does NOT save: unsaved changes are dropped (the app saves on quit explicitly).
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // `defaultValue` when the key is missing or holds the other type.
    int getInt(std::string_view key, int defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    // The same without a copy, for reads every frame: valid until the next write or deletion.
    std::string_view getStringView(std::string_view key, std::string_view defaultValue = "") const;
    // A key holds one type: setting the other type replaces the value. Pending until save().
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    // Both take effect in memory at once and on disk at the next save().
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every change since the last save in one transaction. On failure nothing of it is
    // written, the changes stay pending for the next save and the result is false; the first
    // failure of a run of them logs one error line, and the save that works again one info line.
    bool save();
    // Whether saves reach the file: false while they fail (or before the first retry succeeds).
    bool saving() const;
    // The file holds a store of a later version of the game (see the constructor).
    bool newerVersion() const;

    // The store file; empty for the in-memory store.
    const std::filesystem::path& file() const;

    // Every key held, pending writes included, in order.
    std::vector<std::string> keys() const;
    // From now on each save to the file logs one line with what it is about to write,
    // "store save N: {"clear":false,"delete":[KEY,...],"set":{KEY:VALUE,...}}" (N counting from
    // 1, VALUE a JSON number or string), and "store saved N" once its transaction is committed: a
    // run killed at any moment can then be checked against the saves it made.
    void logSaves();

    // Where saves live: `dataDir` if given, else $XDG_DATA_HOME/broadside (when set to an absolute
    // path), else $HOME/.local/share/broadside (the account's home directory when HOME is unset).
    static std::filesystem::path defaultDirectory(const std::optional<std::filesystem::path>& dataDir);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
