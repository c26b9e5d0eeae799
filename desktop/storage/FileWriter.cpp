/*
 * Adapts the file layer's writers to Qt types. Each call converts the path, passes the bytes as a
 * string_view without copying them, and turns the FileOutcome into nullopt on success or into a
 * reason that cannotWrite can format.
 */
#include "desktop/storage/FileWriter.h"

#include "desktop/storage/FilePath.h"
#include "files/SafeFile.h"

#include <QDir>

#include <algorithm>

namespace quendry {
namespace {

QString notAFile()
{
    return QStringLiteral("it is not a regular file (a folder, a pipe or a device), so it was not opened");
}

std::optional<QString> reasonOf(const FileOutcome& outcome)
{
    switch (outcome.status) {
    case FileStatus::Done: return std::nullopt;
    // NotAFile and TooLarge get reasons worded here; Missing and Failed pass on the system's
    // reason text.
    case FileStatus::NotAFile: return notAFile();
    case FileStatus::TooLarge: return QStringLiteral("it is too large to copy");
    case FileStatus::Missing:
    case FileStatus::Failed: break;
    }
    return QString::fromLocal8Bit(outcome.reason);
}

std::string_view viewOf(const QByteArray& bytes)
{
    // The view points into the array's own storage, so it is valid only while `bytes` lives, which
    // covers each single call.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

QString FileWriter::cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> FileWriter::replace(const QString& path, const QByteArray& bytes)
{
    return reasonOf(replaceFile(fileSystemPath(path), viewOf(bytes)));
}

std::optional<QString> FileWriter::append(const QString& path, const QByteArray& bytes)
{
    return reasonOf(appendToFile(fileSystemPath(path), viewOf(bytes)));
}

std::optional<QString> FileWriter::keepCopy(const QString& path, const QString& copyPath, qint64 maxBytes)
{
    // A negative maxBytes is clamped to 0, as for reads.
    return reasonOf(
        quendry::keepCopy(fileSystemPath(path), fileSystemPath(copyPath), static_cast<std::uintmax_t>(std::max<qint64>(maxBytes, 0))));
}

} // namespace quendry
