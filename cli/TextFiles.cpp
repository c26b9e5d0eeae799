/*
 * Reads the texts and lists that the command-line tool works on, and turns every failure into a
 * CannotRead whose message names the file. Files and sample files are read up to the rich-pane
 * limit and converted by sampleEngineText. Standard input goes through the same conversion with
 * the limit enforced by streamBytes. Sample folders are listed through listSampleFolder, and list
 * files are split into names resolved against the list's folder.
 */
#include "cli/TextFiles.h"

#include "files/FileText.h"
#include "files/SafeFile.h"
#include "files/SampleFolder.h"

#include <algorithm>
#include <array>
#include <istream>

namespace quendry::cli {
namespace fs = std::filesystem;

std::string readFileBytes(const fs::path& path, std::size_t limit)
{
    std::string bytes;
    if (auto error = readFileSafely(path, limit, bytes))
        throw CannotRead(*error);
    return bytes;
}

namespace {

// A text, read as the window reads a file into a pane: no more than a pane takes (the plain limit
// is checked once the bytes show whether the file is rich text).
std::string textBytes(const fs::path& path)
{
    std::string bytes;
    if (auto error = readFileSafely(path, maxRichPaneFileBytes, bytes, anyPaneFileTooLarge))
        throw CannotRead(*error);
    return bytes;
}

std::string streamBytes(std::istream& in, std::size_t limit)
{
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // Reading stops once one byte beyond the limit is held, which is enough to know the input is
    // too large: with a limit of 10 and 10 bytes read, the next read asks for one byte, and 11
    // bytes throw.
    while (bytes.size() <= limit && in) {
        in.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), limit + 1 - bytes.size())));
        bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // The end of input sets eof and fail but not bad, so only a real stream error lands here.
    if (in.bad())
        throw CannotRead("cannot read standard input");
    if (bytes.size() > limit)
        throw CannotRead("cannot read standard input: " + std::string(anyPaneFileTooLarge));
    return bytes;
}

std::string engineText(const std::string& bytes, const std::string& shownName)
{
    std::string problem;
    // When sampleEngineText gives no text, it has put the reason into problem.
    if (auto text = sampleEngineText(bytes, problem))
        return std::move(*text);
    throw CannotRead("cannot read " + shownName + ": " + problem);
}

} // namespace

std::string readTextFile(const std::string& name, std::istream& in)
{
    if (name == "-")
        return engineText(streamBytes(in, maxRichPaneFileBytes), "standard input");
    return engineText(textBytes(name), name);
}

std::vector<NamedFile> sampleFolderFiles(const fs::path& folder, std::vector<fs::path>& leftOut)
{
    std::error_code error;
    // A path that does not exist, or that cannot be checked, gets the same "not a folder" message.
    if (!fs::is_directory(folder, error))
        throw CannotRead("cannot read the sample folder " + folder.string() + ": it is not a folder");
    std::vector<SampleFile> notFiles;
    std::vector<SampleFile> samples = listSampleFolder(folder, error, notFiles);
    if (error)
        throw CannotRead("cannot read the sample folder " + folder.string() + ": " + error.message());
    // leftOut is cleared so that it names only this folder's files.
    leftOut.clear();
    for (const SampleFile& file : notFiles)
        leftOut.push_back(file.path);
    std::vector<NamedFile> files;
    files.reserve(samples.size());
    for (SampleFile& sample : samples)
        files.push_back({std::move(sample.name), std::move(sample.path)});
    return files;
}

std::string readSampleFile(const fs::path& path)
{
    return engineText(textBytes(path), path.string());
}

std::vector<std::string> readListFile(const std::string& name)
{
    std::string bytes = readFileBytes(name, maxListFileBytes);
    // A UTF-8 byte-order mark would otherwise become part of the first name.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    const fs::path base = fs::path(name).parent_path();
    std::vector<std::string> names;
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    while (start < bytes.size()) {
        // Every line is counted, blank and comment lines included, so the number in a message
        // matches the file.
        ++lineNumber;
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        // Trailing CR, spaces and tabs are trimmed, so lists with CR LF line ends read the same as
        // lists with LF.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        line.erase(0, first);
        if (line == "-")
            throw CannotRead(name + " line " + std::to_string(lineNumber)
                + ": - (standard input) cannot be named in a list; name the file");
        const fs::path path(line);
        // A relative name is joined to the list's folder: "texts/a.txt" in "lists/set.txt" becomes
        // "lists/texts/a.txt". A list given as a bare file name has an empty base, so its names
        // are kept as written.
        names.push_back(path.is_absolute() || base.empty() ? line : (base / path).string());
    }
    return names;
}

} // namespace quendry::cli
