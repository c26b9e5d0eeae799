/*
 * Finds and orders the sample files of a folder: a name counts as a sample by its extension,
 * folded to lower case, but loses that extension in its listed name only when the case matches
 * exactly. listSampleFolder passes each folder entry through isSampleFileName, sorts the entries
 * by type into files and notFiles, and then orders both lists with sampleNameLess.
 */
#include "files/SampleFolder.h"

#include <algorithm>

namespace quendry {
namespace {

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithExtension(std::string_view name, bool exactCase)
{
    if (name.size() < sampleExtension.size())
        return false;
    const std::string_view tail = name.substr(name.size() - sampleExtension.size());
    if (exactCase)
        return tail == sampleExtension;
    // Only the name's side is folded, so this match needs sampleExtension written in lower case:
    // "a.TQD" folds its tail to ".tqd" and matches.
    return std::equal(tail.begin(), tail.end(), sampleExtension.begin(), [](char a, char b) { return lower(a) == b; });
}

} // namespace

bool isSampleFileName(std::string_view fileName)
{
    return !fileName.empty() && fileName.front() != '.' && endsWithExtension(fileName, false);
}

std::string sampleNameOf(std::string_view fileName)
{
    if (endsWithExtension(fileName, true))
        fileName.remove_suffix(sampleExtension.size());
    return std::string(fileName);
}

bool sampleNameLess(std::string_view a, std::string_view b)
{
    const auto foldedLess = [](std::string_view x, std::string_view y) {
        return std::lexicographical_compare(
            x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) { return lower(p) < lower(q); });
    };
    if (foldedLess(a, b))
        return true;
    // Names that are equal ignoring case are ordered byte by byte, so "Abc" ('A' is 65) comes
    // before "abc" ('a' is 97), and two different names never tie.
    return !foldedLess(b, a) && a < b;
}

std::vector<SampleFile> listSampleFolder(
    const std::filesystem::path& folder, std::error_code& error, std::vector<SampleFile>& notFiles)
{
    error.clear();
    notFiles.clear();
    std::vector<SampleFile> files;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return files;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string fileName = entry.path().filename().string();
        if (!isSampleFileName(fileName))
            continue;
        // The type, links followed, from the folder and the inode alone: nothing is opened.
        std::error_code typeError;
        const std::filesystem::file_status status = entry.status(typeError);
        // A link that leads nowhere gets the status not_found, which exists rejects, so it goes
        // into neither list.
        if (std::filesystem::is_regular_file(status))
            files.push_back({sampleNameOf(fileName), entry.path()});
        else if (std::filesystem::exists(status))
            notFiles.push_back({sampleNameOf(fileName), entry.path()});
    }
    const auto inListOrder = [](const SampleFile& a, const SampleFile& b) { return sampleNameLess(a.name, b.name); };
    std::sort(files.begin(), files.end(), inListOrder);
    std::sort(notFiles.begin(), notFiles.end(), inListOrder);
    return files;
}

} // namespace quendry
