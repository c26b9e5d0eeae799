#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendry {

// The one way the window writes a file: the file layer's safe writer (files/SafeFile.h) in the
// window's types. Every write is checked, byte for byte and again when the data reaches the disk,
// and a failure comes back as the system's reason (for example "No space left on device") before
// anything is replaced: the file keeps its old content.
//
// Writes never go through a link. A file name that is a symbolic link is replaced by a regular
// file of that name in the same folder; the link's target is left untouched. A file with other
// names (hard links) is replaced under this name only; the other names keep the old bytes. A name
// that is neither a regular file nor a link (a pipe, a device, a folder) is refused without being
// opened.
class FileWriter {
public:
    // Writes the bytes to a new file beside `path`, forces them to the disk and only then renames
    // it over `path`, so that a full disk, a failed write or a crash leaves either the old file
    // or the whole new one. A replaced regular file keeps its permissions.
    static std::optional<QString> replace(const QString& path, const QByteArray& bytes);

    // Adds the bytes to the end of `path`, creating the file when it is missing: all of them or,
    // on a failed write, none (the file is cut back to its old length). A link is first replaced
    // by a regular file holding what its target held.
    static std::optional<QString> append(const QString& path, const QByteArray& bytes);

    // Keeps what `path` is now under the free name `copyPath` in the same folder, without reading
    // it where the file system allows (a second name for the same file); otherwise copies it,
    // regular files only, up to maxBytes. Fails when copyPath exists.
    static std::optional<QString> keepCopy(const QString& path, const QString& copyPath, qint64 maxBytes);

    // The message callers show: "Cannot write <file>: <reason>".
    static QString cannotWrite(const QString& path, const QString& reason);
};

} // namespace quendry
