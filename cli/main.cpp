#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "files/DataFolder.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

#include <unistd.h>

namespace {

std::filesystem::path programFolder(const char* argv0)
{
    std::error_code error;
#ifdef _WIN32
    // Windows names the running program itself, however it was started (argv[0] may be a bare name
    // found on PATH).
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (length == 0)
            break;
        if (length < self.size()) {
            self.resize(length);
            return std::filesystem::path(self).parent_path();
        }
        self.resize(self.size() * 2); // cut short: a longer name
    }
#else
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
#endif
    return std::filesystem::absolute(argv0, error).parent_path();
}

// Where the desktop application keeps the user's files: on Windows in %APPDATA%\Quendry\Quendry,
// elsewhere as the desktop's rules say (XDG_DATA_HOME, or the home folder).
std::filesystem::path usersFolder()
{
#ifdef _WIN32
    return quendry::userDataFolder(std::getenv("APPDATA"), nullptr);
#else
    return quendry::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // A text on standard input is read byte for byte, as from a file: in text mode Windows would drop
    // the CR of each CR LF and stop at the first byte 26.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    // The results go through a buffer that keeps why a write failed; the exit status tells it.
    quendry::cli::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto program = programFolder(argv[0]);
        const auto user = usersFolder();
        const auto dataFolder = quendry::shippedFileFolder(program, user, quendry::installedDataFromProgram());
        return quendry::cli::runCommandLine(arguments, std::cin, out, std::cerr, dataFolder,
            quendry::shippedFileFolders(program, user, quendry::installedDataFromProgram()));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return quendry::cli::ReadError;
    }
}
