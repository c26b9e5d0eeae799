/*
 * Adapts the file layer's readers to Qt types. Each call converts the path with fileSystemPath,
 * clamps the limit, calls the SafeFile function and maps the FileBytes it returns to a Result.
 * problem turns the two statuses that need a general message into text for the user.
 */
#include "desktop/storage/FileReader.h"

#include "desktop/storage/FilePath.h"
#include "files/SafeFile.h"

#include <QDir>

#include <algorithm>

namespace quendry {
namespace {

std::uintmax_t limitOf(qint64 maxBytes)
{
    // A negative limit becomes 0, so it reads nothing instead of wrapping to a huge unsigned
    // value.
    return static_cast<std::uintmax_t>(std::max<qint64>(maxBytes, 0));
}

FileReader::Result resultOf(FileBytes&& read)
{
    FileReader::Result result;
    switch (read.outcome.status) {
    case FileStatus::Done: result.status = FileReader::Status::Read; break;
    case FileStatus::Missing: result.status = FileReader::Status::Missing; break;
    case FileStatus::TooLarge: result.status = FileReader::Status::TooLarge; break;
    case FileStatus::NotAFile: result.status = FileReader::Status::NotAFile; break;
    case FileStatus::Failed:
        result.status = FileReader::Status::Failed;
        // Only Failed carries the system's reason, decoded from the local 8-bit encoding.
        result.reason = QString::fromLocal8Bit(read.outcome.reason);
        break;
    }
    // The size is copied for every status, so that callers can report it for TooLarge.
    result.size = static_cast<qint64>(read.size);
    // Bytes are copied only for Read; for every other status they stay empty.
    if (result.ok())
        result.bytes = QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    return result;
}

} // namespace

FileReader::Result FileReader::read(const QString& path, qint64 maxBytes)
{
    return resultOf(readFile(fileSystemPath(path), limitOf(maxBytes)));
}

FileReader::Result FileReader::readTail(const QString& path, qint64 maxBytes)
{
    return resultOf(readFileTail(fileSystemPath(path), limitOf(maxBytes)));
}

bool FileReader::isLink(const QString& path)
{
    // The qualified name calls the file layer's function, not this member of the same name.
    return quendry::isLink(fileSystemPath(path));
}

bool FileReader::isRegularFile(const QString& path)
{
    return quendry::isRegularFile(fileSystemPath(path));
}

bool FileReader::sameContent(const QString& first, const QString& second, qint64 maxBytes)
{
    return quendry::sameContent(fileSystemPath(first), fileSystemPath(second), limitOf(maxBytes));
}

QString FileReader::problem(const QString& path, const Result& result)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (result.status) {
    case Status::NotAFile:
        return QStringLiteral("%1 is not a regular file (it is a folder, a pipe or a device), so it was not opened.")
            .arg(name);
    case Status::Failed: return QStringLiteral("Cannot read %1: %2").arg(name, result.reason);
    case Status::Read:
    case Status::Missing:
    case Status::TooLarge: break;
    }
    return {};
}

} // namespace quendry
