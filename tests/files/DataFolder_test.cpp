#include "files/DataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quendry {
namespace {

namespace fs = std::filesystem;

// An installation laid out as prefix/bin and prefix/share/quendry, a user's data folder, and the
// dictionary where each case puts it.
TEST(DataFolderTest, prefersTheProgramFolderThenTheUsersCopyThenTheInstalledOne)
{
    struct Case {
        const char* name;
        bool besideProgram;
        bool users;
        bool installed;
        const char* expected; // relative to the prefix
    };
    const Case cases[] = {
        {"portable folder", true, false, false, "bin"},
        {"all three: the program's own folder wins", true, true, true, "bin"},
        {"installed, with the user's own copy", false, true, true, "home/Quendry/Quendry"},
        {"installed", false, false, true, "share/quendry"},
        {"none: the installed folder is named", false, false, false, "share/quendry"},
    };
    const fs::path prefix = fs::temp_directory_path() / ("quendry-data-folder-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(prefix);
        for (const char* folder : {"bin", "share/quendry", "home/Quendry/Quendry"})
            fs::create_directories(prefix / folder);
        if (c.besideProgram)
            std::ofstream(prefix / "bin/Dct.txt") << "#a#";
        if (c.users)
            std::ofstream(prefix / "home/Quendry/Quendry/Dct.txt") << "#a#";
        if (c.installed)
            std::ofstream(prefix / "share/quendry/Dct.txt") << "#a#";

        EXPECT_EQ(shippedFileFolder(prefix / "bin", prefix / "home/Quendry/Quendry", "../share/quendry"),
            prefix / c.expected);
    }
    fs::remove_all(prefix);
}

// The folders a message names when the file is in none of them: in the order they are searched,
// each once, the user's only when there is one.
TEST(DataFolderTest, namesTheFoldersItSearches)
{
    EXPECT_EQ(shippedFileFolders("/opt/q/bin", "/home/ann/.local/share/Quendry/Quendry", "../share/quendry"),
        (std::vector<fs::path>{"/opt/q/bin", "/home/ann/.local/share/Quendry/Quendry", "/opt/q/share/quendry"}));
    EXPECT_EQ(shippedFileFolders("/opt/q/bin", "", "../share/quendry"),
        (std::vector<fs::path>{"/opt/q/bin", "/opt/q/share/quendry"}));
    EXPECT_EQ(shippedFileFolders("/opt/q/bin", "/opt/q/bin", "."), (std::vector<fs::path>{"/opt/q/bin"}));
}

// The user's folder is where the desktop application keeps its files: under XDG_DATA_HOME when that
// names an absolute folder, otherwise under the home folder. (On Windows the tool passes %APPDATA%
// as the first folder, and an absolute folder there names its drive.)
TEST(DataFolderTest, theUsersFolderFollowsTheDesktopsRules)
{
#ifdef _WIN32
    const std::string root = "C:";
#else
    const std::string root;
#endif
    const std::string data = root + "/data";
    const std::string home = root + "/home/ann";
    EXPECT_EQ(userDataFolder(data.c_str(), home.c_str()), fs::path(root + "/data/Quendry/Quendry"));
    EXPECT_EQ(userDataFolder(nullptr, home.c_str()), fs::path(root + "/home/ann/.local/share/Quendry/Quendry"));
    EXPECT_EQ(userDataFolder("relative", home.c_str()), fs::path(root + "/home/ann/.local/share/Quendry/Quendry"));
    EXPECT_EQ(userDataFolder(nullptr, nullptr), fs::path());
    EXPECT_EQ(userDataFolder("", ""), fs::path());
}

} // namespace
} // namespace quendry
