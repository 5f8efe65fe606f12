/*
 * Exercises the preference store on real SQLite files: typed values, reopening, damaged files,
 * places that cannot be written, and several processes at once. Most tests write through one
 * store, let it close at the end of a scope, and open a second on the same path, so that what is
 * read comes from the file. Cases that need a killed writer, fewer rights or a full disk run in a
 * forked child, which reports through a pipe or its exit code. An unusable store has two outcomes
 * here: a bad file is renamed and a fresh store begins, or, where the file cannot be used in
 * place, the store runs in memory.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "tests/support/TestSupport.h"

namespace trackside::engine {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(PrefStoreTest, TypedValuesRoundTripAndSurviveReopening) {
    TempDir dir;
    const fs::path file = dir / "data/nested/prefs.sqlite";  // folders are created
    {
        PrefStore store(file);
        // An empty path means that no file had to be set aside.
        EXPECT_TRUE(store.MovedAsideTo().empty());
        ASSERT_TRUE(store.SetInt("Cash", -7000));
        ASSERT_TRUE(store.SetFloat("PriceMultiple", 1.5f));
        ASSERT_TRUE(store.SetString("InfiniteDriveLocation", "Forest"));
        ASSERT_TRUE(store.SetInt("Cash", 7000));  // overwrite
        EXPECT_EQ(store.GetInt("Cash"), 7000);
    }
    PrefStore store(file);
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_EQ(store.TypeOf("Cash"), PrefType::Int);
    EXPECT_EQ(store.TypeOf("PriceMultiple"), PrefType::Float);
    EXPECT_EQ(store.TypeOf("InfiniteDriveLocation"), PrefType::String);
    EXPECT_EQ(store.GetInt("Cash"), 7000);
    EXPECT_EQ(store.GetFloat("PriceMultiple"), 1.5f);
    EXPECT_EQ(store.GetString("InfiniteDriveLocation"), "Forest");
}

TEST(PrefStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    TempDir dir;
    PrefStore store(dir / "prefs.sqlite");
    EXPECT_FALSE(store.HasKey("Score"));
    EXPECT_EQ(store.TypeOf("Score"), std::nullopt);
    EXPECT_EQ(store.GetInt("Score"), 0);
    EXPECT_EQ(store.GetInt("Score", 5), 5);
    EXPECT_EQ(store.GetFloat("Score", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("Score", "none"), "none");

    ASSERT_TRUE(store.SetInt("Level", 3));
    EXPECT_TRUE(store.HasKey("Level"));
    // An int is not converted: asking for it as a float or a string gives the caller's default, as
    // if the key were absent.
    EXPECT_EQ(store.GetFloat("Level", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Level", "x"), "x");

    // A write of another type replaces the value and its type.
    ASSERT_TRUE(store.SetString("Level", "3"));
    EXPECT_EQ(store.TypeOf("Level"), PrefType::String);
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    EXPECT_EQ(store.GetString("Level"), "3");
}

TEST(PrefStoreTest, FloatsRoundTripBitForBit) {
    // Edges of the format: the sign of zero, the smallest normal and subnormal values, the
    // largest, and the infinities. 16777217 is 2^24 + 1, which a float cannot hold, so the literal
    // itself is already rounded to 16777216.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            16777217.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    TempDir dir;
    {
        PrefStore store(dir / "prefs.sqlite");
        for (size_t i = 0; i < std::size(values); ++i) {
            ASSERT_TRUE(store.SetFloat("f" + std::to_string(i), values[i]));
        }
        // NaN is refused and leaves the old value.
        LogCapture log;
        EXPECT_FALSE(store.SetFloat("f0", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(log.Contains("f0"));
    }
    PrefStore store(dir / "prefs.sqlite");
    for (size_t i = 0; i < std::size(values); ++i) {
        // The default of 42 is not among the values, so a missing key cannot pass for a stored
        // one.
        float read = store.GetFloat("f" + std::to_string(i), 42.0f);
        // Compared as bits, because == would take -0.0 and 0.0 for equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i]))
            << "value " << i << " read back as " << read;
    }
}

TEST(PrefStoreTest, KeysAndValuesAreBoundNotPastedIntoSql) {
    // Quotes, SQL fragments, the empty key, and a key with a zero byte inside, which needs the
    // explicit length of 3 to keep its "b".
    const std::string keys[] = {
        "it's",        "\"quoted\"", "x'); DROP TABLE prefs; --",
        "' OR '1'='1", "",           std::string("a\0b", 3),
    };
    TempDir dir;
    {
        PrefStore store(dir / "prefs.sqlite");
        // A key cut at its zero byte would become "a" and overwrite this int, which the check
        // after reopening would show.
        ASSERT_TRUE(store.SetInt("a", 1));
        for (const auto& key : keys) ASSERT_TRUE(store.SetString(key, "v:" + key)) << key;
    }
    PrefStore store(dir / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("a"), 1);
    for (const auto& key : keys) EXPECT_EQ(store.GetString(key), "v:" + key) << key;
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(PrefStoreTest, EveryAcknowledgedWriteSurvivesAKill) {
    constexpr int kKillAfter = 200;
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The child leaves through _exit on each path, so it does not return into the test runner or
    // run the parent's exit handlers.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writer: reports the index of each write once the store has acknowledged it.
        close(pipeFds[0]);
        try {
            PrefStore store(file);
            for (int i = 0; i < 1'000'000; ++i) {
                // The index goes into the pipe only after SetInt has returned true, so each number
                // the parent reads stands for an acknowledged write.
                if (!store.SetInt("key" + std::to_string(i), i)) _exit(2);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
        } catch (...) {
            _exit(4);
        }
        _exit(0);
    }
    // The parent must drop its own write end: while one is open, the draining loop below would
    // wait for more data instead of seeing the end of the pipe.
    close(pipeFds[1]);
    int acknowledged = -1;
    int index = 0;
    while (acknowledged < kKillAfter && read(pipeFds[0], &index, sizeof index) == sizeof index) {
        acknowledged = index;
    }
    // SIGKILL cannot be caught, so the child's store gets no chance to flush or close.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Acknowledgements still in the pipe count too.
    while (read(pipeFds[0], &index, sizeof index) == sizeof index) acknowledged = index;
    close(pipeFds[0]);

    // An exit code here would mean that the writer failed or finished its million writes before
    // the kill, and then the test proves nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << status;
    ASSERT_GE(acknowledged, kKillAfter);
    PrefStore store(file);
    EXPECT_TRUE(store.MovedAsideTo().empty());
    // Writes come in index order, so all keys up to the last acknowledged one must be there. A
    // later one may also have been stored before its report was sent, and is not checked.
    for (int i = 0; i <= acknowledged; ++i) {
        ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i) << "of " << acknowledged;
    }
}

// A real database whose table is not ours.
void WriteForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The table has the name the store uses but other columns, so the file opens as a database and
    // only its layout tells it apart.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (a, b, c); INSERT INTO prefs VALUES (1, 2, 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// One of our stores cut after its first two pages.
void WriteTruncatedStore(const fs::path& file) {
    {
        PrefStore store(file);
        // 400 values of 200 bytes are at least 80,000 bytes, far more than the 8192 that are kept.
        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(200, 'v')));
        }
    }
    // Without this, resizing a smaller file would lengthen it with zeros instead of cutting it.
    ASSERT_GT(fs::file_size(file), 8192u);
    fs::resize_file(file, 8192);
}

// One way to spoil a store. The name becomes the suffix of the test's name, so GoogleTest accepts
// only letters, digits and underscores in it; write puts the bad file at the given path.
struct BadStoreCase {
    const char* name;
    void (*write)(const fs::path& file);
};

class PrefStoreBadFileTest : public testing::TestWithParam<BadStoreCase> {};

TEST_P(PrefStoreBadFileTest, IsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    GetParam().write(file);
    // Read before the store opens the file, to compare with the renamed one.
    const std::string original = ReadFile(file);
    {
        LogCapture log;
        PrefStore store(file);
        const fs::path moved = dir / "prefs.sqlite.corrupt-1";
        EXPECT_EQ(store.MovedAsideTo(), moved);
        // A plain comparison keeps a failure from printing two binary files.
        EXPECT_TRUE(ReadFile(moved) == original) << "the moved file was changed";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(file.string()));
        EXPECT_TRUE(log.Contains(moved.string()));

        EXPECT_FALSE(store.HasKey("key0"));
        ASSERT_TRUE(store.SetInt("Cash", 1));
    }
    // The replacement has to be a good store itself: it opens without another move and still has
    // the value.
    PrefStore reopened(file);
    EXPECT_TRUE(reopened.MovedAsideTo().empty());
    EXPECT_EQ(reopened.GetInt("Cash"), 1);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, PrefStoreBadFileTest,
                         testing::Values(BadStoreCase{"Garbage",
                                                      [](const fs::path& f) {
                                                          std::string junk(5000, '\x5a');
                                                          junk.append("junk");
                                                          WriteFile(f, junk);
                                                      }},
                                         BadStoreCase{"Truncated", WriteTruncatedStore},
                                         BadStoreCase{"ForeignDatabase", WriteForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStoreTest, AnotherBadStoreTakesTheNextFreeNameWithItsCompanions) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    WriteFile(file, "first bad store, not a database at all");
    // This temporary store moves the first bad file to corrupt-1, writes to a fresh one and closes
    // at the end of the statement. The next line then overwrites that fresh store, so "written" is
    // gone at the end.
    PrefStore(file).SetInt("written", 1);
    WriteFile(file, "second bad store, not a database either");
    // SQLite keeps its write-ahead log beside the database under this suffix, so it has to follow
    // the file it belongs to.
    WriteFile(dir / "prefs.sqlite-wal", "its log");

    PrefStore store(file);
    EXPECT_EQ(store.MovedAsideTo(), dir / "prefs.sqlite.corrupt-2");
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-1"), "first bad store, not a database at all");
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-2"), "second bad store, not a database either");
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-2-wal"), "its log");
    EXPECT_FALSE(store.HasKey("written"));
}

// The store states below are set up in a child process: a private mount namespace gives it a
// small file system of its own, and as root it drops to an unprivileged user, since permission
// bits do not stop root. Its test failures print there and fail the test here.
constexpr int kCannotSetUp = 77;
// Serves as both user and group id; 65534 is the usual unprivileged "nobody" on Linux.
constexpr uid_t kNobody = 65534;

// Runs body in a forked copy and returns its outcome: 0 when its checks passed, 1 when one failed,
// the code body left with by itself, or 128 plus the signal that ended it, such as 137 for SIGKILL
// (9).
int InChild(const std::function<void()>& body) {
    // Text still in the buffer would be copied by fork and could be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child: permission bits apply from here on.
void BecomeUnprivileged() {
    if (geteuid() != 0) return;
    // The user id goes last: once it is given up, the process no longer has the right to change
    // its groups.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
        _exit(kCannotSetUp);
}

// In the child: `folder` becomes a file system of `bytes`, filled up to the last byte after
// `before` put its files there.
void MountFullDisk(const fs::path& folder, size_t bytes, const std::function<void()>& before) {
    fs::create_directories(folder);
    if (geteuid() != 0) {
        // Read before unshare, because in the new user namespace the ids are unmapped until the
        // maps below are written.
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        // An ordinary user may not mount, but gains that right inside a user namespace of its own.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(kCannotSetUp);
        // The kernel refuses an unprivileged gid_map until setgroups has been denied. The maps
        // then make the caller root inside: for user 1000 the line is "0 1000 1".
        WriteFile("/proc/self/setgroups", "deny");
        WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    } else if (unshare(CLONE_NEWNS) != 0) {
        _exit(kCannotSetUp);
    }
    // Made private first, so that the new mount does not spread to the parent's namespace. It
    // disappears with the child.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0)
        _exit(kCannotSetUp);
    // Has to come after the mount, which would hide files put in the folder earlier.
    before();
    const int fd = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'f');
    // A partly written block still counts as progress; the loop ends when a write fails for lack
    // of room.
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // Whatever room is left is smaller than a block; take it byte by byte.
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}

// Leaves a closed store with known contents; the in-memory runs look for its 4200.
void WriteProgress(const fs::path& file) {
    PrefStore store(file);
    ASSERT_TRUE(store.MovedAsideTo().empty());
    ASSERT_TRUE(store.SetInt("Cash", 4200));
    ASSERT_TRUE(store.SetString("SelectedVehicle", "steam"));
}

// The store could not be used as a file: it runs in memory with what could be read, says so in
// exactly one line, takes writes for this session, and the file is left exactly as it was.
void ExpectInMemoryRun(const fs::path& file, bool progressReadable) {
    // A folder may stand at this path: it counts as existing, but only a regular file can be read
    // and compared.
    const bool existed = fs::exists(file);
    const std::string before = existed && fs::is_regular_file(file) ? ReadFile(file) : "";
    {
        LogCapture log;
        PrefStore store(file);
        EXPECT_TRUE(store.InMemory());
        EXPECT_TRUE(store.MovedAsideTo().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(file.string())) << log.Lines()[0].line;
        EXPECT_TRUE(log.Contains("progress will not be saved this time")) << log.Lines()[0].line;
        // Progress that can be read is copied into memory; otherwise the key is absent and gives
        // 0.
        EXPECT_EQ(store.GetInt("Cash"), progressReadable ? 4200 : 0);
        for (int i = 0; i < 50; ++i) EXPECT_TRUE(store.SetInt("Cash", i));
        EXPECT_EQ(store.GetInt("Cash"), 49);
        EXPECT_EQ(log.Lines().size(), 1u) << "writes to the memory store are not failures";
    }
    if (existed && fs::is_regular_file(file)) {
        EXPECT_TRUE(ReadFile(file) == before);
    }
    // Where none was, at most an empty one (which is a valid new store) was left.
    if (!existed) {
        EXPECT_TRUE(!fs::exists(file) || fs::file_size(file) == 0);
    }
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".corrupt-1")));
}

TEST(PrefStoreTest, AFullDiskKeepsTheStoreAndRunsOnACopyInMemory) {
    TempDir dir;
    const fs::path disk = dir / "disk";
    const fs::path saved = dir / "saved.sqlite";
    // Saved on the ordinary disk first, as the full one has no room to create a store; the copy
    // goes in before the filler.
    WriteProgress(saved);
    const int code = InChild([&] {
        MountFullDisk(disk, 256 * 1024, [&] { fs::copy_file(saved, disk / "prefs.sqlite"); });
        ExpectInMemoryRun(disk / "prefs.sqlite", true);
        // Nor does a full disk without any store stop the game.
        ExpectInMemoryRun(disk / "new/prefs.sqlite", false);
    });
    // A machine that forbids namespaces or mounts says nothing about the store, so the test is
    // skipped and not failed.
    if (code == kCannotSetUp) GTEST_SKIP() << "no private file system can be mounted here";
    EXPECT_EQ(code, 0);
}

TEST(PrefStoreTest, AnUnwritableFolderKeepsTheStoreAndRunsOnACopyInMemory) {
    TempDir dir;
    const fs::path folder = dir / "data";
    WriteProgress(folder / "prefs.sqlite");
    WriteFile(folder / "bad.sqlite", "not a database, and it cannot be moved aside");
    // Unprivileged, the child may enter the temporary folder and owns the store, not its folder.
    fs::permissions(dir.Path(), fs::perms::all);
    // When run as root, the store goes to the user the child will become; otherwise this sets the
    // owner it already has.
    ASSERT_EQ(chown((folder / "prefs.sqlite").c_str(), geteuid() == 0 ? kNobody : geteuid(),
                    geteuid() == 0 ? kNobody : getegid()),
              0);
    // Without write permission on the folder, files in it can be opened, but none can be created,
    // renamed or removed, which rules out SQLite's companion files and moving a bad store aside.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const int code = InChild([&] {
        BecomeUnprivileged();
        ExpectInMemoryRun(folder / "prefs.sqlite", true);
        // Nor can a bad store be moved aside there, or a new one be created: both stay as they are.
        ExpectInMemoryRun(folder / "bad.sqlite", false);
        ExpectInMemoryRun(folder / "new.sqlite", false);
    });
    // Write permission comes back before the skip or the check, so that the temporary folder can
    // be removed.
    fs::permissions(folder, fs::perms::owner_all);
    if (code == kCannotSetUp) GTEST_SKIP() << "cannot drop root's privileges here";
    EXPECT_EQ(code, 0);
}

TEST(PrefStoreTest, AReadOnlyStoreWarnsOnceAndRunsOnACopyInMemory) {
    TempDir dir;
    const fs::path file = dir / "data/prefs.sqlite";
    WriteProgress(file);
    // Both folders are open to everyone, so the file's own mode is all that prevents writing.
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int code = InChild([&] {
        BecomeUnprivileged();
        ExpectInMemoryRun(file, true);
    });
    if (code == kCannotSetUp) GTEST_SKIP() << "cannot drop root's privileges here";
    EXPECT_EQ(code, 0);
}

TEST(PrefStoreTest, AFolderInPlaceOfTheStoreOrOfItsFolderStaysAndTheStoreRunsInMemory) {
    TempDir dir;
    // The folder is not empty, so its content shows whether it was left alone.
    fs::create_directories(dir / "prefs.sqlite/inside");
    ExpectInMemoryRun(dir / "prefs.sqlite", false);
    EXPECT_TRUE(fs::is_directory(dir / "prefs.sqlite/inside"));

    WriteFile(dir / "plain-file", "a file, not a folder");
    // The parent is a plain file, so no folder can be made for the store and nothing exists at the
    // path before or after.
    ExpectInMemoryRun(dir / "plain-file/prefs.sqlite", false);
    EXPECT_EQ(ReadFile(dir / "plain-file"), "a file, not a folder");
}

// Several processes (a second game, a tool) create and write one store at the same time.
TEST(PrefStoreTest, ConcurrentWritersWaitForEachOtherInsteadOfFailing) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    constexpr int kWriters = 4;
    constexpr int kWrites = 300;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = fork();
        // The parent goes on forking without waiting, so the writers overlap from the creation of
        // the file onwards.
        if (pid == 0) {
            PrefStore store(file);
            // A lost race when opening might show up as a fallback to memory or a renamed file,
            // and writes would then still succeed, so both are ruled out first.
            if (store.InMemory() || !store.MovedAsideTo().empty()) _exit(2);
            for (int i = 0; i < kWrites; ++i) {
                // The writer's number is in the key, as in "w2-17", so no writer overwrites
                // another and all 1200 keys must exist at the end.
                if (!store.SetString("w" + std::to_string(w) + "-" + std::to_string(i),
                                     std::string(500, 'x')))
                    _exit(1);
            }
            _exit(0);
        }
        writers.push_back(pid);
    }
    // All writers are waited for before the parent opens the store and counts on their keys.
    for (pid_t pid : writers) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    PrefStore store(file);
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_TRUE(store.HasKey("w" + std::to_string(w) + "-" + std::to_string(i)));
        }
    }
}

}  // namespace
}  // namespace trackside::engine
