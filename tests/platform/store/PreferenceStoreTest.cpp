// The preference store: what survives a reopen, what waits for save(), where the file lives,
// how an unreadable file is set aside, and that a process killed mid-save never loses a save.
#include "platform/store/PreferenceStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives an empty vector when the file cannot be opened, because the stream iterator then equals
// its end at once. Binary mode lets two files be compared byte for byte.
std::vector<char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites `count` bytes of `path` from `offset` on with random ones (the file is not truncated).
void scribble(const fs::path& path, std::streamoff offset, std::size_t count) {
    // A fixed seed writes the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<char> bytes(count);
    for (char& byte : bytes) byte = static_cast<char>(random());
    // Asking for in as well as out is what keeps the old contents: out alone would truncate. It
    // also makes the open fail, instead of creating a file, when the path does not exist.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Finds files by a ".broken-" anywhere in the name. The order is whatever the directory gives, so
// callers look only at how many there are. The directory must exist, or the iterator throws.
std::vector<fs::path> brokenFilesIn(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(directory))
        if (item.path().filename().string().find(".broken-") != std::string::npos) found.push_back(item.path());
    return found;
}

// Sets (or, with nullopt, unsets) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before apply() runs, since setenv may invalidate the pointer
        // that getenv returned. A variable that was not set leaves old_ empty, and the destructor
        // then unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        apply(value);
    }
    ~ScopedEnv() { apply(old_); }
    // A copy would restore the old value a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void apply(const std::optional<std::string>& value) {
        // An empty string counts as a value: "" sets the variable to nothing, while nullopt
        // removes it. The last argument lets setenv replace a value already there.
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive this object; the callers here pass
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Gives each test a directory named after the process and the test, so that test processes running
// side by side do not share a store file.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("broadside-prefs-" + std::to_string(getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left; remove_all accepts a
        // path that does not exist.
        fs::remove_all(directory_);
        // The "saves" folder is not created here, so a store opened on file_ has to make it before
        // its first save can succeed.
        file_ = directory_ / "saves" / PreferenceStore::kFileName;
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path directory_;
    fs::path file_;
    // Shared by the stores of a test. startCapture() is called again before each stretch whose
    // lines matter, and captured() is expected to hold only what came after it.
    Log log_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopen) {
    // A row fills either number or text, and the loops write and check the one that is there. {}
    // leaves an optional empty, so the row "empty" holds a real empty string, not a missing one.
    struct Row {
        const char* key;
        std::optional<int> number;
        std::optional<std::string> text;
    };
    // Values that a careless store would change: both ends of the int range, a text that looks
    // like a number and would lose its zeros, quotes that would break an SQL statement built by
    // joining strings, and a key with a line break in it.
    const std::vector<Row> rows = {
        {"monedas", 5000, {}},
        {"lowest", INT_MIN, {}},
        {"highest", INT_MAX, {}},
        {"zero", 0, {}},
        {"nombre", {}, "Capitán Ñandú 船长"},
        {"empty", {}, ""},
        {"looksNumeric", {}, "007"},
        {"quoted", {}, "'); DROP TABLE preferences; --"},
        {"long", {}, std::string(100000, 'x')},
        {"with\nodd 'key\"", 3, {}},
    };
    {
        PreferenceStore store(file_, log_);
        EXPECT_EQ(store.file(), file_);
        for (const Row& row : rows) {
            if (row.number) store.setInt(row.key, *row.number);
            if (row.text) store.setString(row.key, *row.text);
        }
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(file_, log_);
    // The defaults -1 and "missing" equal no value in the table, so a lost key cannot pass for a
    // stored one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(reopened.hasKey(row.key));
        if (row.number) {
            EXPECT_EQ(reopened.getInt(row.key, -1), *row.number);
        }
        if (row.text) {
            EXPECT_EQ(reopened.getString(row.key, "missing"), *row.text);
        }
    }
    EXPECT_FALSE(reopened.hasKey("neverWritten"));
    EXPECT_EQ(reopened.getInt("neverWritten", 42), 42);
    EXPECT_EQ(reopened.getString("neverWritten", "fallback"), "fallback");

    // Built without a path, a store has no file, yet it answers reads and its save() reports
    // success.
    PreferenceStore memory;
    memory.setInt("monedas", 10);
    EXPECT_EQ(memory.getInt("monedas"), 10);
    EXPECT_TRUE(memory.save());
    EXPECT_TRUE(memory.file().empty());
}

TEST_F(PreferenceStoreTest, OnlySavedWritesSurviveReopen) {
    {
        PreferenceStore store(file_, log_);
        store.setInt("monedas", 100);
        store.setString("nombre", "Ana");
        ASSERT_TRUE(store.save());
        // From here on nothing is saved before the store is destroyed at the end of the block, so
        // the reopen also shows that destruction does not save.
        store.setInt("monedas", 200);
        store.setString("nombre", "Berta");
        store.setInt("llaves", 3);
        EXPECT_EQ(store.getInt("monedas"), 200);  // reads see pending writes
    }
    PreferenceStore reopened(file_, log_);
    EXPECT_EQ(reopened.getInt("monedas"), 100);
    EXPECT_EQ(reopened.getString("nombre"), "Ana");
    EXPECT_FALSE(reopened.hasKey("llaves"));
}

// Each block opens the file afresh and checks what the block before it left there, so the order of
// the blocks matters.
TEST_F(PreferenceStoreTest, DeletionsWaitForSave) {
    {
        PreferenceStore store(file_, log_);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setString("c", "three");
        ASSERT_TRUE(store.save());
    }
    {  // Deleted in memory at once, but nothing reaches the file without a save.
        PreferenceStore store(file_, log_);
        store.deleteKey("a");
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_EQ(store.getInt("a", -1), -1);
        // The block ends without a save, so the next store must still find a, b and c from the
        // first one, and no d.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("b"));
        EXPECT_FALSE(store.hasKey("c"));
        store.setInt("d", 4);
    }
    {
        PreferenceStore store(file_, log_);
        EXPECT_EQ(store.getInt("a"), 1);
        EXPECT_EQ(store.getInt("b"), 2);
        EXPECT_EQ(store.getString("c"), "three");
        EXPECT_FALSE(store.hasKey("d"));
        store.deleteKey("a");
        store.deleteKey("b");
        // The later write wins over the pending deletion. After this save the file holds b = 20
        // and c = "three", and a is gone.
        store.setInt("b", 20);  // deleted, then written again before the save
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(file_, log_);
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_EQ(store.getInt("b"), 20);
        EXPECT_EQ(store.getString("c"), "three");
        // Clears b as well, which is not written again. The file ends with just c and e, and c, a
        // string until now, has become a number.
        store.deleteAll();
        store.setInt("c", 30);  // written again after deleteAll: kept
        store.setInt("e", 5);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore store(file_, log_);
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getInt("c"), 30);
    EXPECT_EQ(store.getInt("e"), 5);
}

TEST_F(PreferenceStoreTest, SettingTheOtherTypeReplacesTheValue) {
    // A getter asked for the type that is not held returns its default, so reading the key both
    // ways shows which single type is left under it.
    auto expectOnlyInt = [](const PreferenceStore& store, int value) {
        EXPECT_EQ(store.getInt("clave", -1), value);
        EXPECT_EQ(store.getString("clave", "default"), "default");
    };
    // The value "12" used below could be read as a number; getInt must still answer -1, not 12.
    auto expectOnlyString = [](const PreferenceStore& store, const char* value) {
        EXPECT_EQ(store.getString("clave", "default"), value);
        EXPECT_EQ(store.getInt("clave", -1), -1);
    };
    {
        PreferenceStore store(file_, log_);
        store.setInt("clave", 5);
        ASSERT_TRUE(store.save());
        // The number 5 is already in the file, so this save has to replace it there as well as in
        // memory. The next store checks that no trace of it comes back.
        store.setString("clave", "12");
        expectOnlyString(store, "12");
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(file_, log_);
        expectOnlyString(store, "12");
        store.setInt("clave", 7);
        expectOnlyInt(store, 7);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore store(file_, log_);
    expectOnlyInt(store, 7);
}

// A new key whose first value equals the getters' defaults (0, "") is still a change to save,
// also when it is the only change since the last save.
TEST_F(PreferenceStoreTest, ANewKeyWrittenWithTheDefaultValueIsSaved) {
    {
        PreferenceStore store(file_, log_);
        store.setInt("monedas", 5);
        ASSERT_TRUE(store.save());
        // Each new key gets a save of its own, so no other change can carry it along. A store that
        // compared the new 0 with the default of getInt would see no difference and skip it.
        store.setInt("mapaNumerado", 0);
        ASSERT_TRUE(store.save());
        store.setString("nombre", "");
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(file_, log_);
    EXPECT_TRUE(reopened.hasKey("mapaNumerado"));
    // The default 9, like "missing" below, differs from the stored value and so tells a saved 0
    // from an absent key.
    EXPECT_EQ(reopened.getInt("mapaNumerado", 9), 0);
    EXPECT_TRUE(reopened.hasKey("nombre"));
    EXPECT_EQ(reopened.getString("nombre", "missing"), "");
}

// Two stores on one file: each save writes only its own changes, never its stale copy of the rest.
TEST_F(PreferenceStoreTest, SaveWritesOnlyChangedKeys) {
    {
        PreferenceStore store(file_, log_);
        store.setInt("monedas", 1);
        store.setInt("diamantes", 1);
        ASSERT_TRUE(store.save());
    }
    {
        // Both stores open before either saves, so second still holds monedas = 1 when first
        // writes 2. If second wrote out all it holds, monedas would fall back to 1.
        PreferenceStore first(file_, log_);
        PreferenceStore second(file_, log_);
        first.setInt("monedas", 2);
        ASSERT_TRUE(first.save());
        second.setInt("diamantes", 2);
        ASSERT_TRUE(second.save());
    }
    PreferenceStore store(file_, log_);
    EXPECT_EQ(store.getInt("monedas"), 2);
    EXPECT_EQ(store.getInt("diamantes"), 2);
}

// Each logged save names exactly what it writes, before writing it, and its commit after.
TEST_F(PreferenceStoreTest, ALoggedSaveNamesItsChangesThenItsCommit) {
    log_.startCapture();
    PreferenceStore store(file_, log_);
    // Saves are logged only after this call; EmptyFileIsAFreshStore saves without it and expects
    // no line at all.
    store.logSaves();
    store.setInt("monedas", 1);
    store.setString("tarde", "x");
    ASSERT_TRUE(store.save());
    // This save also takes no number: the next one with changes is logged as save 2.
    EXPECT_TRUE(store.save()) << "nothing pending: nothing logged";
    store.setInt("monedas", -7);
    store.setString("nombre", "dice \"hola\"\\\n\t¿sí?");
    // The key is in the file since save 1, so save 2 has to name it under "delete".
    store.deleteKey("tarde");
    ASSERT_TRUE(store.save());
    // A deleteAll shows as "clear": true with an empty "delete" list; the keys it removes are not
    // listed one by one.
    store.deleteAll();
    store.setInt("llaves", 3);
    ASSERT_TRUE(store.save());

    const std::vector<std::string>& lines = log_.captured();
    // Three saves with two lines each. The loop below indexes the lines in pairs, so a wrong count
    // must stop the test here.
    ASSERT_EQ(lines.size(), 6u);
    const struct {
        const char* set;
        const char* deleted;
        bool clear;
    } expected[] = {
        {R"({"monedas":1,"tarde":"x"})", "[]", false},
        {R"({"monedas":-7,"nombre":"dice \"hola\"\\\n\t¿sí?"})", R"(["tarde"])", false},
        {R"({"llaves":3})", "[]", true},
    };
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE(lines[2 * n]);
        const std::string number = std::to_string(n + 1);
        const std::string head = "store save " + number + ": ";
        // With a start position of 0, rfind can match only at the front, which makes it a prefix
        // test. It has to hold before substr cuts the prefix off to leave the JSON.
        ASSERT_EQ(lines[2 * n].rfind(head, 0), 0u);
        const auto save = nlohmann::json::parse(lines[2 * n].substr(head.size()));
        // Both sides are parsed before they are compared, so the order of the keys and the way
        // characters are escaped do not matter.
        EXPECT_EQ(save["set"], nlohmann::json::parse(expected[n].set));
        EXPECT_EQ(save["delete"], nlohmann::json::parse(expected[n].deleted));
        EXPECT_EQ(save["clear"], expected[n].clear);
        EXPECT_EQ(lines[2 * n + 1], "store saved " + number);
    }
    EXPECT_EQ(store.keys(), std::vector<std::string>{"llaves"});
}

TEST_F(PreferenceStoreTest, KeysListsEveryKeyHeldPendingOnesIncluded) {
    PreferenceStore store(file_, log_);
    store.setInt("b", 1);
    store.setString("a", "x");
    ASSERT_TRUE(store.save());
    store.setInt("c", 2);
    // Saved above and deleted only in memory, b must already be missing from keys(), just as the
    // unsaved c must already be there.
    store.deleteKey("b");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(PreferenceStoreTest, DefaultDirectory) {
    struct Case {
        const char* name;
        std::optional<fs::path> dataDir;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // A given data directory is used as it is, even with XDG_DATA_HOME set, while the two
    // environment variables get the program's own folder added. An empty or relative XDG_DATA_HOME
    // gives the same result as none.
    const std::vector<Case> cases = {
        {"data dir wins", fs::path("/games/data"), "/xdg", "/games/data"},
        {"XDG_DATA_HOME", {}, "/xdg", "/xdg/broadside"},
        {"empty XDG_DATA_HOME", {}, "", "/home/capitan/.local/share/broadside"},
        {"relative XDG_DATA_HOME is ignored", {}, "relative/dir", "/home/capitan/.local/share/broadside"},
        {"no XDG_DATA_HOME", {}, std::nullopt, "/home/capitan/.local/share/broadside"},
    };
    // Fixes HOME for the whole loop, so that the expected paths do not depend on who runs the
    // test.
    ScopedEnv home("HOME", "/home/capitan");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PreferenceStore::defaultDirectory(c.dataDir), c.expected);
    }
}

// SQLite creates a new store file empty, so an empty file (say, after a crash right at the first
// start) is a fresh store, not a broken one.
TEST_F(PreferenceStoreTest, EmptyFileIsAFreshStore) {
    // Opening an ofstream does not create folders, so the parent has to exist first.
    fs::create_directories(file_.parent_path());
    std::ofstream(file_).close();
    log_.startCapture();
    PreferenceStore store(file_, log_);
    store.setInt("monedas", 5000);
    EXPECT_TRUE(store.save());
    // The empty file must neither be reported nor, as the next check shows, be set aside.
    EXPECT_TRUE(log_.captured().empty());
    EXPECT_TRUE(brokenFilesIn(file_.parent_path()).empty());
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::streamoff offset;  // where random bytes overwrite a saved store
        std::size_t count;
    };
    // Garbage from the first byte on (not a database), and a store whose table page is damaged
    // while its header still reads fine.
    const std::vector<Case> cases = {{"random bytes", 0, 10000}, {"damaged table page", 4096, 4096}};
    // Counts from 1 because n is also the suffix expected on the file set aside. The file from
    // round 1 stays in the folder, so round 2 must choose ".broken-2".
    for (std::size_t n = 1; n <= cases.size(); ++n) {
        const Case& c = cases[n - 1];
        SCOPED_TRACE(c.name);
        {
            PreferenceStore store(file_, log_);
            for (int i = 0; i < 200; ++i) store.setInt("barco" + std::to_string(i), i);
            ASSERT_TRUE(store.save());
        }
        // The second case replaces bytes 4096 to 8191 and leaves the first 4096 as saved, so the
        // damage is not at the start of the file.
        scribble(file_, c.offset, c.count);
        // Read after the damage and before the store opens, to show that the file is moved with
        // its bytes unchanged.
        const std::vector<char> unreadable = readBytes(file_);
        fs::path aside = file_;
        aside += ".broken-" + std::to_string(n);

        log_.startCapture();
        {
            PreferenceStore store(file_, log_);
            ASSERT_EQ(log_.captured().size(), 1u);
            const std::string& line = log_.captured().front();
            // The space after the path matters: the name of the file set aside begins with the
            // same path, so without the space that name alone would satisfy this check.
            EXPECT_NE(line.find(file_.string() + " "), std::string::npos) << line;
            EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
            EXPECT_EQ(readBytes(aside), unreadable);
            EXPECT_FALSE(store.hasKey("barco1"));
            store.setInt("monedas", 5000);
            EXPECT_TRUE(store.save());
        }
        log_.startCapture();
        PreferenceStore reopened(file_, log_);
        EXPECT_TRUE(log_.captured().empty());
        EXPECT_EQ(reopened.getInt("monedas"), 5000);
        // Counts the files from earlier rounds too: each is kept, and reopening the new store has
        // added none.
        EXPECT_EQ(brokenFilesIn(file_.parent_path()).size(), n);
    }
}

// The child saves ever larger counters under many keys and reports each completed save down a
// pipe; it is killed at random moments. Each reopen must find a readable store holding the last
// reported save or the one after it (done but not yet reported), whole: every key from one save.
constexpr int kKeysPerSave = 40;

// Runs in the forked child and leaves only through _exit or the kill. _exit skips the exit
// handlers and static destructors inherited from the test process, and its codes 2 and 3 tell a
// failed save from a failed report.
[[noreturn]] void saveCountersUntilKilled(const fs::path& file, int reportFd) {
    Log log;
    PreferenceStore store(file, log);
    // Goes on from the counter in the file, so the numbers keep rising from one kill to the next
    // instead of starting again at 1.
    for (int counter = store.getInt("counter") + 1;; ++counter) {
        for (int i = 0; i < kKeysPerSave; ++i) store.setInt("barco" + std::to_string(i), counter);
        store.setString("label", "save " + std::to_string(counter));
        store.setInt("counter", counter);
        if (!store.save()) _exit(2);
        // Reported only once save() has returned, so the parent can lag behind the file by one
        // save but cannot run ahead of it.
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(3);
    }
}

// Reads until the pipe ends and returns 0 if nothing was left in it. It would block for as long as
// any process held the write end open, so call it once the child is dead and the parent has closed
// its own copy.
int lastReported(int readFd) {
    int last = 0;
    int value = 0;
    while (read(readFd, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST_F(PreferenceStoreTest, KilledMidSaveKeepsTheLastSave) {
    constexpr int kKills = 20;
    constexpr int kMaxDelayMicroseconds = 15000;
    // The seed repeats the same delays on each run, though where in a save each kill lands still
    // depends on the machine.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // Does not return, so the child cannot go on into the parent's half of the loop.
            saveCountersUntilKilled(file_, pipeFds[1]);
        }
        // While the parent kept this end open, the pipe would never end, and a read would hang if
        // the child died before its first report.
        close(pipeFds[1]);
        // The delay starts at the child's first completed save, so that a slow disk still sees
        // every kill land in the middle of saving.
        int first = 0;
        // Blocks until the first report arrives. A child that exits early closes the pipe and
        // makes this false; that is asserted only after waitpid, so the child is collected in
        // either case.
        const bool saving = read(pipeFds[0], &first, sizeof first) == sizeof first;
        if (saving) usleep(static_cast<useconds_t>(delay(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting comes before draining the pipe and reopening the store: only then is the child
        // surely gone, with its pipe end and file handles closed.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(saving) << "the child never completed a save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;
        // The first report has already been taken out of the pipe. If it was 7 and none followed,
        // lastReported() gives 0 and the answer is still 7.
        const int reported = std::max(first, lastReported(pipeFds[0]));
        close(pipeFds[0]);

        log_.startCapture();
        PreferenceStore store(file_, log_);
        EXPECT_TRUE(log_.captured().empty()) << log_.captured().front();
        const int counter = store.getInt("counter");
        // With 41 as the last report, the file may hold 41, or 42 if the kill fell between the
        // save and its report. A 40 would be a lost save.
        EXPECT_GE(counter, reported);
        EXPECT_LE(counter, reported + 1);
        EXPECT_EQ(store.getString("label"), "save " + std::to_string(counter));
        // A save written only in part would leave some keys at the previous counter, or at -1 if
        // they were missing.
        for (int i = 0; i < kKeysPerSave; ++i) EXPECT_EQ(store.getInt("barco" + std::to_string(i), -1), counter) << i;
    }
    EXPECT_TRUE(brokenFilesIn(file_.parent_path()).empty());
}

}  // namespace
}  // namespace engine
