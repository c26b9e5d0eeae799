#pragma once

#include <QString>

#include <filesystem>

namespace quendry {

// The file system's own name for a path the window holds as text: the bytes QFile would use on
// POSIX systems, the UTF-16 name on Windows.
std::filesystem::path fileSystemPath(const QString& path);

} // namespace quendry
