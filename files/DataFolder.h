#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace quendry {

// Where the files the program ships (Dct.txt, help.htm) are read from, for the window and the
// command-line tool alike: the program's own folder when it holds the file (a portable folder, the
// build folder); otherwise the user's data folder when the user has put a copy there; otherwise the
// installed data folder, found from the program's folder the way the installation lays them out
// (/usr/bin and /usr/share/quendry), so that an installation moved elsewhere as a whole still finds
// it. An empty user folder is skipped. The folder is returned, not the file.
std::filesystem::path shippedFileFolder(const std::filesystem::path& programFolder,
    const std::filesystem::path& userFolder, const std::filesystem::path& installedDataFromProgram,
    const std::filesystem::path& fileName = "Dct.txt");

// The folders shippedFileFolder looks in, in its order and each once: the program's folder, the
// user's data folder (when there is one) and the installed data folder. A message about a missing
// file names them.
std::vector<std::filesystem::path> shippedFileFolders(const std::filesystem::path& programFolder,
    const std::filesystem::path& userFolder, const std::filesystem::path& installedDataFromProgram);

// The installed data folder relative to the installed program's folder ("../share/quendry").
std::filesystem::path installedDataFromProgram();

// The per-user data folder, where an installed window keeps its files and the user's own copy of
// the dictionary: $XDG_DATA_HOME/Quendry/Quendry, or ~/.local/share/Quendry/Quendry; empty when
// neither variable names an absolute folder.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

} // namespace quendry
