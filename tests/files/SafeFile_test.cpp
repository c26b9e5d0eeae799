/*
 * Checks the safe reading and writing of files on a real disk. Each test works in a folder of its
 * own under the temporary directory, with a second folder beside it for the files that links point
 * to. The write tests check four things: a link is replaced rather than followed, anything that is
 * not a file is refused before it is opened, the old file's permissions are kept, and no temporary
 * file is left behind. The read tests check that a file is taken only up to a byte limit, judged
 * by its size. One test mounts a small tmpfs to fill the disk, and TearDown unmounts it before
 * removing the folders.
 */
#include "files/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendry {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, with a second one beside it for links that lead out.
class SafeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs and tests from sharing a folder. remove_all
        // then clears whatever an earlier run left under that name.
        m_root = fs::temp_directory_path()
            / ("quendry-safefile-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(folder());
        fs::create_directories(elsewhere());
    }
    void TearDown() override
    {
        // The tmpfs is unmounted first; while it is still mounted over the folder, the folder
        // cannot be removed.
        if (m_mounted)
            ::umount(folder().c_str());
        fs::remove_all(m_root);
    }

    fs::path folder() const { return m_root / "folder"; }
    fs::path elsewhere() const { return m_root / "elsewhere"; }

    // Writes the bytes unchanged, with no line-end translation.
    static void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string bytesOf(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Names in the folder other than those given: a temporary file left behind shows here.
    std::vector<std::string> strays(const std::vector<std::string>& expected) const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (std::find(expected.begin(), expected.end(), entry.path().filename()) == expected.end())
                found.push_back(entry.path().filename());
        return found;
    }

    // Mounts a small tmpfs over the folder; gives the reason when it cannot.
    std::optional<std::string> mountSmallDisk()
    {
        // Only root may mount, so otherwise the full-disk test is skipped with this reason.
        if (::geteuid() != 0)
            return "mounting a small tmpfs needs root";
        // 256 KB is small enough for the 1 MB filler in aFullDiskKeepsTheOldFile to fill it.
        if (::mount("tmpfs", folder().c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        m_mounted = true;
        return std::nullopt;
    }

    fs::path m_root;
    bool m_mounted = false;
};

TEST_F(SafeFileTest, writesWhatMayBeWrittenAndNothingThroughALink)
{
    const struct {
        const char* name;
        std::function<void(const fs::path& target, const fs::path& outside)> setUp;
    } cases[] = {
        {"a new file", [](const fs::path&, const fs::path&) {}},
        {"over a file", [](const fs::path& target, const fs::path&) { put(target, "old text, longer than the new"); }},
        {"over a link to a file in another folder",
            [](const fs::path& target, const fs::path& outside) { fs::create_symlink(outside, target); }},
        {"over a link that leads nowhere",
            [](const fs::path& target, const fs::path& outside) {
                // A link to a name that does not exist in the other folder.
                fs::create_symlink(outside.parent_path() / "gone.txt", target);
            }},
    };
    for (const auto& c : cases) {
        const fs::path target = folder() / "Top.txt";
        const fs::path outside = elsewhere() / "system.conf";
        // The outside file is written again on each pass, so every case starts with the same
        // untouched text.
        put(outside, "not to be touched");
        c.setUp(target, outside);

        // Whatever the target was before, the write must succeed and leave a plain file with only
        // the new bytes. The "over a file" case has old text longer than the new, so leftover tail
        // bytes would show in the comparison.
        EXPECT_EQ(writeFileSafely(target, "new text"), std::nullopt) << c.name;
        EXPECT_FALSE(fs::is_symlink(target)) << c.name;
        EXPECT_EQ(bytesOf(target), "new text") << c.name;
        EXPECT_EQ(bytesOf(outside), "not to be touched") << c.name;
        // Only Top.txt may be in the folder afterwards; a temporary file used for the write would
        // show here.
        EXPECT_EQ(strays({"Top.txt"}), std::vector<std::string>{}) << c.name;
        // The target is removed so that the next case starts from its own set-up.
        fs::remove(target);
    }
}

// The name written gets the new file; another name of the old one keeps the old bytes.
TEST_F(SafeFileTest, writingOverAFileOfTwoNamesReplacesTheOneWritten)
{
    const fs::path target = folder() / "Top.txt";
    put(target, "old text");
    // A second name for the same file, in the other folder.
    fs::create_hard_link(target, elsewhere() / "second name");
    // Replacing gives the first name a new file and leaves the old one under the second name. The
    // append through the second name then shows which bytes that name still holds.
    ASSERT_TRUE(replaceFile(target, "new text").ok());
    ASSERT_TRUE(appendToFile(elsewhere() / "second name", ", and more").ok());
    EXPECT_EQ(bytesOf(target), "new text");
    EXPECT_EQ(bytesOf(elsewhere() / "second name"), "old text, and more");
}

TEST_F(SafeFileTest, keepsThePermissionsOfTheFileItReplaces)
{
    const fs::path target = folder() / "scores.csv";
    put(target, "old");
    // The mode 0640 differs from what a new file would usually get, so keeping it must come from
    // the old file.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(writeFileSafely(target, "new"), std::nullopt);
    // Only the permission bits are compared; the file-type bits are masked off with perms::all.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What is not a file, or a link to one, is refused and never opened: a FIFO opened for writing
// would wait for a reader, and a device would take the bytes.
TEST_F(SafeFileTest, refusesWhatIsNotAFile)
{
    // The FIFO sits in the other folder, so the links to it in the test folder lead out.
    const fs::path fifo = elsewhere() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::function<fs::path()> target;
        const char* says;
    } cases[] = {
        {"a folder",
            [&] {
                fs::create_directory(folder() / "sub");
                return folder() / "sub";
            },
            "it is a folder"},
        {"a FIFO", [&] { return fifo; }, "it is a FIFO"},
        {"a link to a FIFO",
            [&] {
                fs::create_symlink(fifo, folder() / "l1");
                return folder() / "l1";
            },
            "it is a link to a FIFO"},
        {"a link to a device",
            [&] {
                fs::create_symlink("/dev/zero", folder() / "l2");
                return folder() / "l2";
            },
            "it is a link to a device"},
        {"a device", [] { return fs::path("/dev/full"); }, "it is a device"},
        {"a folder that does not exist", [&] { return folder() / "missing" / "x.txt"; }, "missing"},
    };
    for (const auto& c : cases) {
        const fs::path target = c.target();
        const auto error = writeFileSafely(target, "bytes");
        ASSERT_TRUE(error) << c.name;
        // Every refusal starts with "cannot write" and the path, and contains the reason for that
        // kind of target.
        EXPECT_NE(error->find("cannot write " + target.string()), std::string::npos) << *error;
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
        // whyNotWritable must give the very message the write gives, so it can be asked before any
        // writing.
        EXPECT_EQ(whyNotWritable(target), error) << c.name;
    }
    // The FIFO is still a FIFO, so the refusal did not replace it with a file.
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The refusals left nothing behind in the folder except what the cases made.
    EXPECT_EQ(strays({"sub", "l1", "l2"}), std::vector<std::string>{});
}

// On a full disk the write fails with the system's reason, and the old file is kept whole.
TEST_F(SafeFileTest, aFullDiskKeepsTheOldFile)
{
    // Skipped unless the test runs as root and the tmpfs can be mounted.
    if (const auto reason = mountSmallDisk())
        GTEST_SKIP() << *reason;
    const fs::path target = folder() / "Top.txt";
    put(target, "a letter that must not be lost");
    // The 1 MB filler cannot fit on the 256 KB disk; it stops when the disk is full, so the 64 KB
    // write that follows finds no room.
    put(folder() / "filler", std::string(1024 * 1024, 'x')); // cut where the disk is full
    const auto error = writeFileSafely(target, std::string(64 * 1024, 'n'));
    ASSERT_TRUE(error);
    // The message is exactly "cannot write", the path, and the system's text for ENOSPC.
    EXPECT_EQ(*error, "cannot write " + target.string() + ": " + std::strerror(ENOSPC));
    // The old file must be whole, and no partly written temporary file may remain.
    EXPECT_EQ(bytesOf(target), "a letter that must not be lost");
    EXPECT_EQ(strays({"Top.txt", "filler"}), std::vector<std::string>{});
}

TEST_F(SafeFileTest, readsAFileUpToItsLimitAndNothingElse)
{
    const fs::path fifo = folder() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    put(folder() / "ten.txt", "0123456789");
    // Unlike a write, a read follows a link to a regular file.
    fs::create_symlink(folder() / "ten.txt", folder() / "link.txt");
    // Two gigabytes that take no room: the reader must refuse it by its size, not read it.
    {
        std::ofstream(folder() / "sparse.txt");
    }
    // The resize makes a sparse file: 2 GB long but taking no disk space.
    fs::resize_file(folder() / "sparse.txt", std::uintmax_t{2} * 1024 * 1024 * 1024);
    // The limit is inclusive: ten bytes with a limit of 10 are read, but with a limit of 9 they
    // are refused.
    const struct {
        const char* name;
        fs::path path;
        std::size_t limit;
        std::optional<std::string> bytes; // nothing: refused
        const char* says;
    } cases[] = {
        {"a file at its limit", folder() / "ten.txt", 10, "0123456789", ""},
        {"a link to a file", folder() / "link.txt", 10, "0123456789", ""},
        {"a file a byte too large", folder() / "ten.txt", 9, std::nullopt, "it is too large (the limit is 9 bytes)"},
        {"a sparse 2 GB file", folder() / "sparse.txt", 10 * 1024 * 1024, std::nullopt,
            "it is too large (the limit is 10 MB)"},
        {"/dev/zero", "/dev/zero", 10 * 1024 * 1024, std::nullopt, "it is a device, not a regular file"},
        {"a FIFO", fifo, 100, std::nullopt, "it is a FIFO (named pipe), not a regular file"},
        {"a folder", folder(), 100, std::nullopt, "it is a folder"},
        {"a missing file", folder() / "missing.txt", 100, std::nullopt, std::strerror(ENOENT)},
    };
    for (const auto& c : cases) {
        // The buffer starts as "stale" so each case shows that a success replaces its contents and
        // a refusal empties it.
        std::string bytes = "stale";
        const auto error = readFileSafely(c.path, c.limit, bytes);
        if (c.bytes) {
            EXPECT_EQ(error, std::nullopt) << c.name;
            EXPECT_EQ(bytes, *c.bytes) << c.name;
        } else {
            ASSERT_TRUE(error) << c.name;
            // Refusals read "cannot read", the path, and a reason. A missing file gives the
            // system's own text for ENOENT.
            EXPECT_EQ(*error, "cannot read " + c.path.string() + ": " + c.says) << c.name;
            EXPECT_EQ(bytes, "") << c.name;
        }
    }
}

// Units go up in steps of 1024, and a unit is used only when the limit is a whole number of it.
// 1500 is not a whole number of KB, so it stays in bytes, and 1 takes the singular "byte".
TEST(ByteLimitText, namesTheLargestWholeUnit)
{
    EXPECT_EQ(byteLimitText(10 * 1024 * 1024), "10 MB");
    EXPECT_EQ(byteLimitText(64 * 1024), "64 KB");
    EXPECT_EQ(byteLimitText(1500), "1500 bytes");
    EXPECT_EQ(byteLimitText(1), "1 byte");
}

} // namespace
} // namespace quendry
