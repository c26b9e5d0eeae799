/*
 * Checks the portable file functions: readFile and readFileTail return a FileBytes with a status,
 * a reason, the bytes and the file's size, while appendToFile, replaceFile and keepCopy return a
 * FileOutcome. The fixture gives each test its own fresh folder holding a ten-byte file. The tests
 * cover reading within a limit, appending to or creating a file, refusing a folder, keeping a copy
 * only under a free name, and comparing content only within a limit.
 */
#include "files/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The outcomes the window words itself, on every platform (the POSIX-only cases of FIFOs, devices
// and a full disk are in SafeFile_test.cpp and the window's own tests).

namespace quendry {
namespace {

namespace fs = std::filesystem;

class FileOutcomeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test so that tests do not share one, and anything
        // left from an earlier run is removed first.
        m_folder = fs::temp_directory_path()
            / (std::string("quendry-outcome-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        put(path("ten.txt"), "0123456789");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path path(const char* name) const { return m_folder / name; }
    // Binary mode keeps the bytes exactly as given, with no newline translation.
    static void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string bytesOf(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path m_folder;
};

TEST_F(FileOutcomeTest, readsWholeOrTailOrSaysWhyNot)
{
    // For a whole read, limit is the most bytes allowed; for a tail read, it is how many bytes to
    // take from the end. size is the file's size, and 0 when there is no file.
    const struct {
        const char* name;
        fs::path path;
        std::uintmax_t limit;
        bool tail;
        FileStatus status;
        std::string bytes;
        std::uintmax_t size;
    } cases[] = {
        {"whole at its limit", path("ten.txt"), 10, false, FileStatus::Done, "0123456789", 10},
        {"whole a byte too large", path("ten.txt"), 9, false, FileStatus::TooLarge, "", 10},
        {"the tail", path("ten.txt"), 3, true, FileStatus::Done, "789", 10},
        {"a tail longer than the file", path("ten.txt"), 30, true, FileStatus::Done, "0123456789", 10},
        {"missing", path("gone.txt"), 10, false, FileStatus::Missing, "", 0},
        {"a folder", m_folder, 10, false, FileStatus::NotAFile, "", 0},
    };
    // Ten bytes with a limit of 10 are read; with 9 the result is TooLarge with no bytes but a
    // size of 10; a tail of 30 returns the whole file.
    for (const auto& c : cases) {
        const FileBytes read = c.tail ? readFileTail(c.path, c.limit) : readFile(c.path, c.limit);
        EXPECT_EQ(read.outcome.status, c.status) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.size, c.size) << c.name;
        // Every refusal but a size says why in words.
        EXPECT_EQ(read.outcome.reason.empty(), c.status == FileStatus::Done || c.status == FileStatus::TooLarge)
            << c.name << ": " << read.outcome.reason;
    }
}

TEST_F(FileOutcomeTest, appendsToAFileOrMakesIt)
{
    ASSERT_TRUE(appendToFile(path("ten.txt"), "ab").ok());
    EXPECT_EQ(bytesOf(path("ten.txt")), "0123456789ab");
    ASSERT_TRUE(appendToFile(path("new.txt"), "ab").ok());
    EXPECT_EQ(bytesOf(path("new.txt")), "ab");
    // The folder itself is refused as NotAFile by both append and replace.
    EXPECT_EQ(appendToFile(m_folder, "ab").status, FileStatus::NotAFile);
    EXPECT_EQ(replaceFile(m_folder, "ab").status, FileStatus::NotAFile);
}

TEST_F(FileOutcomeTest, keepsACopyUnderAFreeNameOnly)
{
    // The copy's name is free, so the copy is made and matches the original byte for byte.
    ASSERT_TRUE(keepCopy(path("ten.txt"), path("ten.bak"), 100).ok());
    EXPECT_EQ(bytesOf(path("ten.bak")), "0123456789");
    EXPECT_TRUE(sameContent(path("ten.txt"), path("ten.bak"), 100));

    put(path("taken.bak"), "older copy");
    // The name is taken, so the result is Failed and the older copy is left as it was.
    const FileOutcome taken = keepCopy(path("ten.txt"), path("taken.bak"), 100);
    EXPECT_EQ(taken.status, FileStatus::Failed);
    EXPECT_EQ(bytesOf(path("taken.bak")), "older copy");
}

TEST_F(FileOutcomeTest, sameContentComparesOnlyWhatItMayRead)
{
    put(path("copy.txt"), "0123456789");
    put(path("other.txt"), "0123456780");
    EXPECT_TRUE(sameContent(path("ten.txt"), path("copy.txt"), 10));
    // The files are identical, but a limit of 9 is below their size of 10, so they count as
    // different.
    EXPECT_FALSE(sameContent(path("ten.txt"), path("copy.txt"), 9));
    // Same length, differing only in the last byte.
    EXPECT_FALSE(sameContent(path("ten.txt"), path("other.txt"), 10));
    // A missing file is never the same as an existing one.
    EXPECT_FALSE(sameContent(path("ten.txt"), path("gone.txt"), 10));
}

} // namespace
} // namespace quendry
