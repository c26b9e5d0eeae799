#include "cli/TextFiles.h"

#include "analysis/profile/Windows1252.h"
#include "files/FileText.h"
#include "files/RtfParser.h"
#include "files/SampleFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quendry::cli {
namespace {

namespace fs = std::filesystem;

} // namespace

std::string readFileBytes(const fs::path& path, std::size_t limit)
{
    std::error_code error;
    if (fs::is_directory(path, error))
        throw CannotRead("cannot read " + path.string() + ": it is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw CannotRead("cannot read " + path.string() + ": " + std::strerror(errno));
    std::string bytes;
    if (const std::uintmax_t size = fs::file_size(path, error); !error)
        bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
    std::array<char, 1 << 16> buffer;
    while (bytes.size() < limit) {
        file.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), limit - bytes.size())));
        bytes.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
        if (!file)
            break;
    }
    if (file.bad())
        throw CannotRead("cannot read " + path.string());
    return bytes;
}

std::string readTextFile(const std::string& name, std::istream& in)
{
    std::string bytes;
    if (name != "-") {
        bytes = readFileBytes(name);
    } else {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            throw CannotRead("cannot read standard input");
    }
    // A rich text file (a sample, or a pane saved by the window) is read for its text.
    if (RtfParser::isRtf(bytes))
        return fileEngineText(bytes);
    return toEngineText(bytes);
}

std::vector<NamedFile> sampleFolderFiles(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw CannotRead("cannot read the sample folder " + folder.string() + ": it is not a folder");
    std::vector<SampleFile> samples = listSampleFolder(folder, error);
    if (error)
        throw CannotRead("cannot read the sample folder " + folder.string() + ": " + error.message());
    std::vector<NamedFile> files;
    files.reserve(samples.size());
    for (SampleFile& sample : samples)
        files.push_back({std::move(sample.name), std::move(sample.path)});
    return files;
}

std::string readSampleFile(const fs::path& path)
{
    std::string problem;
    // One byte past the limit tells a file too large for a pane, however large it is.
    if (auto text = sampleEngineText(readFileBytes(path, maxPaneFileBytes + 1), problem))
        return std::move(*text);
    throw CannotRead("cannot read " + path.string() + ": " + problem);
}

std::vector<std::string> readListFile(const std::string& name)
{
    std::string bytes = readFileBytes(name);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    const fs::path base = fs::path(name).parent_path();
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        line.erase(0, first);
        const fs::path path(line);
        names.push_back(path.is_absolute() || base.empty() ? line : (base / path).string());
    }
    return names;
}

} // namespace quendry::cli
