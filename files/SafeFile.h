#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendry {

// Reading and writing the files the program keeps or is given, so that nothing is lost on a full
// disk or a crash, nothing hangs on what a file system can hold, and no write leaves the folder
// it was meant for. Every function returns nothing on success, or why it failed in words that
// name the file ("cannot write /x/scores.csv: No space left on device").
//
// What may stand at a path:
// - a regular file, or a link to one: read; written over (see below);
// - nothing: written as a new file;
// - a link that leads nowhere: written over (see below); reading it fails as a missing file does;
// - a folder, a FIFO, a device or a socket, or a link to one: refused with a message, never opened
//   (a FIFO opened for reading would wait for a writer; /dev/zero never ends).
//
// A write never follows a link: writing over a link replaces the link itself with a regular file
// in the link's folder, and the file the link led to stays as it was.

// Writes `bytes` to `path` so that the file holds either what it held before or all of `bytes`,
// whatever happens: the bytes go to a new file beside it, every write is checked, the new file is
// flushed to the disk and then renamed over the old one. On any error the new file is removed,
// the old one is kept and the system's reason is returned. The new file keeps the permissions of
// the file it replaces (of the file a replaced link led to); a new name gets the usual ones.
std::optional<std::string> writeFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Why writeFileSafely would refuse `path` before writing anything: it is a folder, a FIFO, a
// device or a link to one, a file the user may not write, or its folder does not exist or may not
// be written. Nothing when it may be written. A
// program checks this before long work whose result goes to that file.
std::optional<std::string> whyNotWritable(const std::filesystem::path& path);

// Reads the file at `path` into `bytes`, refusing a file of more than `limit` bytes without
// reading it (its size is known before a byte is read; a file that grows while it is read is cut
// at limit + 1 bytes and refused): "cannot read P: it is too large (the limit is 10 MB)", or
// "cannot read P: " followed by `tooLarge` when given. A folder, FIFO or device is refused without
// being opened.
std::optional<std::string> readFileSafely(
    const std::filesystem::path& path, std::size_t limit, std::string& bytes, std::string_view tooLarge = {});

// The limit as a reader of the messages above reads it: "10 MB", "256 MB", "64 KB", "100 bytes".
std::string byteLimitText(std::size_t limit);

} // namespace quendry
