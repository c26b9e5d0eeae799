#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "files/DataFolder.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include <unistd.h>

namespace {

std::filesystem::path programFolder(const char* argv0)
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // The results go through a buffer that keeps why a write failed; the exit status tells it.
    quendry::cli::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto program = programFolder(argv[0]);
        const auto user = quendry::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        const auto dataFolder = quendry::shippedFileFolder(program, user, quendry::installedDataFromProgram());
        return quendry::cli::runCommandLine(arguments, std::cin, out, std::cerr, dataFolder,
            quendry::shippedFileFolders(program, user, quendry::installedDataFromProgram()));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return quendry::cli::ReadError;
    }
}
