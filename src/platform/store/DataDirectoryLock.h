#pragma once
// One running copy of the game per data folder: an advisory lock (flock) on a file beside the
// store, held for the object's life and released by the kernel however the process ends. Two
// copies saving into one store would each write their own wallet over the other's.

#include <filesystem>

namespace engine {

class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "prefs.sqlite.lock";

    enum class State {
        Held,      // this process holds the folder
        Taken,     // another process holds it: the game must not start on it
        Unlocked,  // the lock file cannot be made or locked (a read-only folder): nothing is held
    };

    // Creates `directory` when missing and tries the lock once, without waiting.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
};

}  // namespace engine
