#pragma once

#include "analysis/profile/Windows1252.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quendry::test {

// The source tree, where the tests find the examples and the dictionary.
inline std::filesystem::path sourceFolder()
{
    const char* folder = std::getenv("QUENDRY_SOURCE_DIR");
    return folder ? folder : ".";
}

// One of the letters in examples/, as the engine reads a text (Windows-1252, CR LF).
inline std::string exampleText(const std::string& name)
{
    std::ifstream file(sourceFolder() / "examples" / name, std::ios::binary);
    return toEngineText(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

} // namespace quendry::test
