#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quendry {

// The sample folder as the window's sample library and the command-line tool's `--samples` both
// read it: one file per sample, named after the sample with the extension ".tqd".

inline constexpr std::string_view sampleExtension = ".tqd";

// Whether a file of the folder is listed as a sample: a visible name (no leading dot) ending in
// ".tqd" in any case.
bool isSampleFileName(std::string_view fileName);

// The listed name of a sample file: the file name without a final ".tqd" in exactly that case
// ("NOTES.TQD" keeps its whole name).
std::string sampleNameOf(std::string_view fileName);

// The order of the sample list: ignoring ASCII case first, then byte by byte, so the list reads the
// same on every file system.
bool sampleNameLess(std::string_view a, std::string_view b);

struct SampleFile {
    std::string name; // UTF-8, as the file system gives it
    std::filesystem::path path;
};

// The samples of the folder in list order: every ordinary file (or link to one) with a sample file
// name. Empty with `error` set when the folder cannot be read. `notFiles` gets, in the same order,
// the names of sample files that are not listed because they are no ordinary file: a folder, a
// FIFO, a device or a link to one (found from their type, never opened). A link that leads nowhere
// is in neither list.
std::vector<SampleFile> listSampleFolder(
    const std::filesystem::path& folder, std::error_code& error, std::vector<SampleFile>& notFiles);

} // namespace quendry
