#include "desktop/storage/FileWriter.h"

#include "desktop/storage/FileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace quendry {
namespace {

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes every byte, going on after a partial write or an interruption; the error number, or 0.
int writeAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

mode_t creationMode()
{
    // The mask cannot be read without setting it; set it straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder's entry for the file reaches the disk too, so a crash keeps the rename.
void syncFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

#endif

QString notAFile()
{
    return QStringLiteral("it is not a regular file (a folder, a pipe or a device), so it was not opened");
}

} // namespace

QString FileWriter::cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

#ifdef Q_OS_UNIX

std::optional<QString> FileWriter::replace(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat old { };
    const bool exists = ::lstat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        return notAFile();

    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return systemReason(errno);

    int error = 0;
    // A replaced file keeps its permissions; a new one (or one that was a link) gets the usual ones.
    if (::fchmod(descriptor, exists && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : creationMode()) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(descriptor, bytes);
    // The data is on the disk before the old file goes: a full disk shows here at the latest.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    // rename() replaces a link itself, never its target.
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return systemReason(error);
    }
    syncFolder(folder);
    return std::nullopt;
}

std::optional<QString> FileWriter::append(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat old { };
    if (::lstat(target.constData(), &old) == 0) {
        if (S_ISLNK(old.st_mode)) {
            // The link becomes a regular file that holds what the target held, then the bytes.
            const FileReader::Result original = FileReader::read(path, std::numeric_limits<qint64>::max());
            if (original.status == FileReader::Status::NotAFile)
                return notAFile();
            if (original.status == FileReader::Status::Failed)
                return original.reason;
            return replace(path, original.bytes + bytes);
        }
        if (!S_ISREG(old.st_mode))
            return notAFile();
    }
    const int descriptor = ::open(
        target.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, creationMode());
    if (descriptor < 0)
        return systemReason(errno);
    struct stat opened { };
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return notAFile();
    }
    int error = writeAll(descriptor, bytes);
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    // A line is in the log whole or not at all.
    if (error != 0 && ::ftruncate(descriptor, opened.st_size) != 0) {
        // Nothing more can be done; the reason of the failed write is the one to show.
    }
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return systemReason(error);
    return std::nullopt;
}

std::optional<QString> FileWriter::keepCopy(const QString& path, const QString& copyPath, qint64 maxBytes)
{
    // link() names the file itself, or the link itself when path is one; nothing is read.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(copyPath).constData()) == 0)
        return std::nullopt;
    if (errno == EEXIST)
        return systemReason(errno);
    const FileReader::Result original = FileReader::read(path, maxBytes);
    if (!original.ok()) {
        if (original.status == FileReader::Status::TooLarge)
            return QStringLiteral("it is too large to copy");
        return original.status == FileReader::Status::Failed ? original.reason : notAFile();
    }
    return replace(copyPath, original.bytes);
}

#else

std::optional<QString> FileWriter::keepCopy(const QString& path, const QString& copyPath, qint64 maxBytes)
{
    if (QFileInfo::exists(copyPath))
        return QStringLiteral("the file exists");
    const FileReader::Result original = FileReader::read(path, maxBytes);
    if (!original.ok())
        return original.status == FileReader::Status::Failed ? original.reason : notAFile();
    return replace(copyPath, original.bytes);
}

std::optional<QString> FileWriter::replace(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isSymLink())
        return notAFile();
    if (info.isSymLink() && !QFile::remove(path))
        return QStringLiteral("the link could not be replaced");
    QSaveFile file(path);
    // Unbuffered, so that every write reports its own failure rather than a later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> FileWriter::append(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return notAFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    const qint64 size = file.size();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.resize(size);
        return reason;
    }
    return std::nullopt;
}

#endif

} // namespace quendry
