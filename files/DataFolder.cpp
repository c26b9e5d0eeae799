/*
 * Finds the folder that holds a shipped file. shippedFileFolders builds the candidate folders in
 * search order without duplicates, and shippedFileFolder returns the first one where the file is a
 * regular file. userDataFolder and installedDataFromProgram supply the inputs besides the
 * program's folder.
 */
#include "files/DataFolder.h"

#include <algorithm>

namespace quendry {

std::vector<std::filesystem::path> shippedFileFolders(const std::filesystem::path& programFolder,
    const std::filesystem::path& userFolder, const std::filesystem::path& installedDataFromProgram)
{
    std::vector<std::filesystem::path> folders{programFolder};
    if (!userFolder.empty())
        folders.push_back(userFolder);
    folders.push_back((programFolder / installedDataFromProgram).lexically_normal());
    // "bin" and "bin/." are one folder.
    auto key = [](const std::filesystem::path& folder) { return (folder / "").lexically_normal(); };
    std::vector<std::filesystem::path> distinct;
    // The first of several equal folders is kept, so the search order survives the removal of
    // duplicates.
    for (const std::filesystem::path& folder : folders)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const auto& kept) { return key(kept) == key(folder); }))
            distinct.push_back(folder);
    folders = std::move(distinct);
    return folders;
}

std::filesystem::path shippedFileFolder(const std::filesystem::path& programFolder,
    const std::filesystem::path& userFolder, const std::filesystem::path& installedDataFromProgram,
    const std::filesystem::path& fileName)
{
    const auto folders = shippedFileFolders(programFolder, userFolder, installedDataFromProgram);
    // With the error_code overload, a folder that cannot be examined counts as lacking the file
    // instead of throwing.
    std::error_code error;
    for (const std::filesystem::path& folder : folders)
        if (std::filesystem::is_regular_file(folder / fileName, error))
            return folder;
    // When the file is in none of the folders, the installed folder is still returned, so opening
    // the file there can still fail.
    return (programFolder / installedDataFromProgram).lexically_normal();
}

std::filesystem::path installedDataFromProgram()
{
    return QUENDRY_DATA_FROM_BINDIR;
}

std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home)
{
    // As the desktop's rules ask, a relative XDG_DATA_HOME is ignored.
    std::filesystem::path data;
    // A null pointer stands for an unset variable. When neither variable is absolute, the result
    // is an empty path.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        data = xdgDataHome;
    else if (home && std::filesystem::path(home).is_absolute())
        data = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return data / "Quendry" / "Quendry";
}

} // namespace quendry
