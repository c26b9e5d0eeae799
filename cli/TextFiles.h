#pragma once

#include "files/FileText.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace quendry::cli {

// A file that cannot be read, or whose content is not what it must be; the message names it.
class CannotRead : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most a list file, a pairs CSV or a truth file may hold: a million pairs with long names.
inline constexpr std::size_t maxListFileBytes = std::size_t{256} * 1024 * 1024;

// A text as the engine reads it, read the way the window reads a file into a pane: rich text for
// the text the window would show, plain text in UTF-8 (with or without a byte-order mark), UTF-16
// with a byte-order mark or Windows-1252; CR LF line breaks. A file larger than a pane takes
// (maxPaneFileBytes), binary data, a folder, a FIFO or a device is refused. "-" reads the stream,
// with the same limit. Throws CannotRead naming the file.
std::string readTextFile(const std::string& name, std::istream& in);

// The bytes of a regular file, up to the limit: a larger file, a folder, a FIFO or a device is
// refused without reading further. Throws CannotRead naming the file.
std::string readFileBytes(const std::filesystem::path& path, std::size_t limit);

// A text of a set, by the name it is shown under.
struct NamedFile {
    std::string name;
    std::filesystem::path path;
};

// The samples of a sample folder as the window's sample list shows them (listSampleFolder);
// `leftOut` gets the sample files left out because they are no ordinary file (a folder, a FIFO, a
// device or a link to one), which the window names too. Throws CannotRead when the folder cannot
// be listed.
std::vector<NamedFile> sampleFolderFiles(
    const std::filesystem::path& folder, std::vector<std::filesystem::path>& leftOut);

// The text of a sample file as the window puts it into a pane: read as readTextFile reads a file.
std::string readSampleFile(const std::filesystem::path& path);

// The file names of a list file, one a line; blank lines and lines starting with '#' are skipped,
// relative names are taken from the list file's folder. Standard input cannot be named ("-").
// Throws CannotRead.
std::vector<std::string> readListFile(const std::string& name);

} // namespace quendry::cli
