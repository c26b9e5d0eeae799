#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendry {

// The one way the window reads a file it did not just choose to create, through the file layer's
// reader (files/SafeFile.h). Only a regular file, or a
// link to one, is opened; a pipe, a device or a folder is refused from its type alone, so reading
// never blocks on a pipe nor runs on forever in a device such as /dev/zero. Nothing past the limit
// the caller gives is read.
class FileReader {
public:
    enum class Status {
        Read,     // bytes holds the file (or its last part, for readTail)
        Missing,  // no file of that name
        TooLarge, // the file holds more than the limit; bytes holds nothing
        NotAFile, // a pipe, device, folder or other object that is not a regular file
        Failed    // the file could not be opened or read; reason says why
    };

    struct Result {
        Status status = Status::Missing;
        QByteArray bytes;
        // The file's size, when it is known.
        qint64 size = 0;
        // The system's reason, for Failed.
        QString reason;

        bool ok() const { return status == Status::Read; }
    };

    // The whole file when it holds at most maxBytes.
    static Result read(const QString& path, qint64 maxBytes);
    // The last maxBytes of the file (all of it when it is smaller); size gives the whole size.
    static Result readTail(const QString& path, qint64 maxBytes);

    // Whether the name is a symbolic link (not followed).
    static bool isLink(const QString& path);
    // Whether the name is a regular file or a link to one; missing names and other objects are not.
    static bool isRegularFile(const QString& path);

    // Whether the two names hold the same bytes: the same file, or two regular files of the same
    // size, at most maxBytes, with equal contents. Nothing larger is read.
    static bool sameContent(const QString& first, const QString& second, qint64 maxBytes);

    // A message for a result that is not Read: "<file> is not a regular file ...", "Cannot read ...".
    // Empty for Read, Missing and TooLarge, whose messages the callers word themselves.
    static QString problem(const QString& path, const Result& result);
};

} // namespace quendry
