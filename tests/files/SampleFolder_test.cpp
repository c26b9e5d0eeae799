/*
 * Tests how sample files are recognised by their ".tqd" ending and how a folder of them is listed.
 * The listing test builds a real folder with files, links, a FIFO and a subfolder. It checks that
 * the regular samples come back sorted and that the entries that are not files come back named
 * apart. On Windows, case-insensitive names and the lack of links change what is expected.
 */
#include "files/SampleFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <fstream>

namespace quendry {
namespace {

namespace fs = std::filesystem;

TEST(SampleFolder, namesOfSampleFiles)
{
    // A name of any case ending in .tqd is listed, but only the exact lower-case ".tqd" is taken
    // off. A name that starts with a dot is not listed, and neither is ".tqd" alone.
    const struct {
        const char* fileName;
        bool listed;
        const char* name;
    } cases[] = {
        {"memo.tqd", true, "memo"},
        {"NOTES.TQD", true, "NOTES.TQD"}, // only the exact extension is taken off
        {"a.b.tqd", true, "a.b"},
        {"memo.Tqd", true, "memo.Tqd"},
        {"a.tqd.tqd", true, "a.tqd"}, // only once
        {".tqd", false, ""},
        {"memo.tqd.bak", false, "memo.tqd.bak"},
        {".hidden.tqd", false, ".hidden"},
        {"tqd", false, "tqd"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSampleFileName(c.fileName), c.listed) << c.fileName;
        EXPECT_EQ(sampleNameOf(c.fileName), c.name) << c.fileName;
    }
}

TEST(SampleFolder, listsOrdinaryVisibleSampleFilesIgnoringCaseFirstAndNamesTheOthers)
{
    const fs::path folder = fs::temp_directory_path() / ("quendry-sample-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "folder.tqd");
    // The subfolder is named like a sample, so the listing must tell it apart by its type, not its
    // name.
    for (const char* name : {"beta.tqd", "Alpha.tqd", "alpha.tqd", "GAMMA.TQD", ".hidden.tqd", "notes.txt"})
        std::ofstream(folder / name) << "text";
#ifdef _WIN32
    // Windows: one name in any case is one file ("alpha.tqd" was written into "Alpha.tqd"), and no
    // links (they need a right users rarely have, and the C++ library of mingw-w64 makes none).
    const std::vector<std::string> expected{"Alpha", "beta", "GAMMA.TQD"};
    const std::vector<std::string> expectedNotFiles{"folder"};
#else
    // A link to a regular sample is listed under the link's own name ("link").
    fs::create_symlink(folder / "beta.tqd", folder / "link.tqd");
    // A link that leads nowhere appears in neither list.
    fs::create_symlink(folder / "gone", folder / "broken.tqd");
    // No ordinary files: left out, but named.
    ASSERT_EQ(::mkfifo((folder / "pipe.tqd").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder / "device.tqd");
    fs::create_symlink(folder / "folder.tqd", folder / "to-folder.tqd");
    // Sorted ignoring case first: "Alpha" and "alpha" are equal that way, and byte order then puts
    // the capital first. "link" sorts after "GAMMA.TQD" because 'l' comes after 'g'.
    const std::vector<std::string> expected{"Alpha", "alpha", "beta", "GAMMA.TQD", "link"};
    // Entries that are not regular files, including links to a device and to a folder, are named
    // here and kept out of the samples. The hidden file and notes.txt appear in neither list.
    const std::vector<std::string> expectedNotFiles{"device", "folder", "pipe", "to-folder"};
#endif

    std::error_code error;
    std::vector<SampleFile> notFiles;
    const std::vector<SampleFile> files = listSampleFolder(folder, error, notFiles);
    EXPECT_FALSE(error);
    std::vector<std::string> names;
    for (const SampleFile& file : files)
        names.push_back(file.name);
    EXPECT_EQ(names, expected);
    // The path of the first sample is the real file, not a link.
    EXPECT_EQ(files.front().path, folder / "Alpha.tqd");
    names.clear();
    for (const SampleFile& file : notFiles)
        names.push_back(file.name);
    EXPECT_EQ(names, expectedNotFiles);

    fs::remove_all(folder);
    // Once the folder is gone, listing it gives no files and sets the error.
    EXPECT_TRUE(listSampleFolder(folder, error, notFiles).empty());
    EXPECT_TRUE(error);
}

} // namespace
} // namespace quendry
