#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendry {

// Reading and writing the files the program keeps or is given, so that nothing is lost on a full
// disk or a crash, nothing hangs on what a file system can hold, and no write leaves the folder
// it was meant for. Both front ends use it: the command-line tool through the functions that
// return a whole message ("cannot write /x/scores.csv: No space left on device"), the window
// through the ones that return a FileOutcome, whose parts it words itself.
//
// What may stand at a path:
// - a regular file, or a link to one: read; written over (see below);
// - nothing: written as a new file;
// - a link that leads nowhere: written over (see below); reading it fails as a missing file does;
// - a folder, a FIFO, a device or a socket, or a link to one: refused, never opened (a FIFO opened
//   for reading would wait for a writer; /dev/zero never ends).
//
// A write never follows a link: writing over a link replaces the link itself with a regular file
// in the link's folder, and the file the link led to stays as it was. Likewise writing over a
// file with other names (hard links) gives this name a new file, and the other names keep the
// old bytes.

enum class FileStatus {
    Done,     // read or written
    Missing,  // no file of that name (reading only)
    TooLarge, // larger than the limit the caller gave; nothing was read
    NotAFile, // a folder, a FIFO, a device or a link to one: refused without being opened
    Failed    // the system refused; reason says why
};

struct FileOutcome {
    FileStatus status = FileStatus::Done;
    // Failed and Missing: the system's reason ("No space left on device"). NotAFile: what stands
    // at the path ("a folder", "a FIFO (named pipe), not a regular file"). Otherwise empty.
    std::string reason;

    bool ok() const { return status == FileStatus::Done; }
};

struct FileBytes {
    FileOutcome outcome;
    std::string bytes;
    // The file's size when it is known, also for TooLarge and for a tail.
    std::uintmax_t size = 0;

    bool ok() const { return outcome.ok(); }
};

// Writes `bytes` to `path` so that the file holds either what it held before or all of `bytes`,
// whatever happens: the bytes go to a new file beside it, every write is checked, the new file is
// flushed to the disk and then renamed over the old one. On any error the new file is removed and
// the old one kept. The new file keeps the permissions of the file it replaces (of the file a
// replaced link led to); a new name gets the usual ones. Refuses NotAFile what is neither a
// regular file nor a link.
FileOutcome replaceFile(const std::filesystem::path& path, std::string_view bytes);

// Adds `bytes` to the end of `path`, creating the file when it is missing: all of them or, on a
// failed write, none (the file is cut back to its old length). A link is first replaced by a
// regular file holding what its target held, then the bytes.
FileOutcome appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Keeps what `path` is now under the free name `copy` in the same folder: as a second name of the
// same file where the file system allows (nothing is read, and a link is kept as the link it is),
// otherwise as a copy of a regular file of at most `limit` bytes. Fails when `copy` exists.
FileOutcome keepCopy(const std::filesystem::path& path, const std::filesystem::path& copy, std::uintmax_t limit);

// The whole file when it holds at most `limit` bytes (its size is known before a byte is read; a
// file that grows past the limit while it is read is refused too).
FileBytes readFile(const std::filesystem::path& path, std::uintmax_t limit);
// The last `limit` bytes of the file, all of it when it is smaller; size gives the whole size.
FileBytes readFileTail(const std::filesystem::path& path, std::uintmax_t limit);

// Whether the name itself is a symbolic link.
bool isLink(const std::filesystem::path& path);
// Whether the name is a regular file or a link to one.
bool isRegularFile(const std::filesystem::path& path);
// Whether the two names hold the same bytes: the same file, or two regular files (not links) of
// the same size, at most `limit`, with equal contents. Nothing larger is read.
bool sameContent(const std::filesystem::path& first, const std::filesystem::path& second, std::uintmax_t limit);

// The command-line tool's words. Each returns nothing on success or a message naming the file:
// "cannot write P: reason", "cannot read P: reason".

// replaceFile, after whyNotWritable.
std::optional<std::string> writeFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Why writeFileSafely would refuse `path` before writing anything: it is a folder, a FIFO, a
// device or a link to one, a file the user may not write, or its folder does not exist or may not
// be written. Nothing when it may be written. A program checks this before long work whose result
// goes to that file.
std::optional<std::string> whyNotWritable(const std::filesystem::path& path);

// readFile into `bytes`: "cannot read P: it is too large (the limit is 10 MB)", or "cannot read
// P: " followed by `tooLarge` when given; "cannot read P: it is a folder".
std::optional<std::string> readFileSafely(
    const std::filesystem::path& path, std::size_t limit, std::string& bytes, std::string_view tooLarge = {});

// The limit as a reader of the messages above reads it: "10 MB", "256 MB", "64 KB", "100 bytes".
std::string byteLimitText(std::size_t limit);

} // namespace quendry
