// The data folder's lock: one holder at a time, free again once the holder is gone.
#include "platform/store/DataDirectoryLock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataDirectoryLock, OneHolderAtATimeAndFreeOnceItIsGone) {
    const fs::path directory = fs::temp_directory_path() / ("broadside-lock-" + std::to_string(getpid())) / "datos";
    fs::remove_all(directory.parent_path());
    auto first = std::make_unique<DataDirectoryLock>(directory);
    EXPECT_EQ(first->state(), DataDirectoryLock::State::Held);
    EXPECT_TRUE(fs::exists(directory / DataDirectoryLock::kFileName));
    {
        const DataDirectoryLock second(directory);
        EXPECT_EQ(second.state(), DataDirectoryLock::State::Taken);
    }
    EXPECT_EQ(DataDirectoryLock(directory.parent_path()).state(), DataDirectoryLock::State::Held)
        << "another folder is another lock";
    first.reset();
    EXPECT_EQ(DataDirectoryLock(directory).state(), DataDirectoryLock::State::Held);
    fs::remove_all(directory.parent_path());
}

}  // namespace
}  // namespace engine
