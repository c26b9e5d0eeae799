#include "desktop/storage/FileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quendry {
namespace {

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileReader::Result failed(int error)
{
    FileReader::Result result;
    result.status = FileReader::Status::Failed;
    result.reason = systemReason(error);
    return result;
}

// Reads `count` bytes from `offset`; the error number, or 0.
int readAt(int descriptor, qint64 offset, qint64 count, QByteArray& bytes)
{
    bytes.resize(count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor, bytes.data() + done, static_cast<size_t>(count - done), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break; // the file shrank meanwhile
        done += got;
    }
    bytes.resize(done);
    return 0;
}

// Opens the name only when it is (or links to) a regular file, checked before opening and again on
// what was opened, without waiting for a writer should it have turned into a pipe meanwhile.
FileReader::Result openRegular(const QString& path, int& descriptor)
{
    FileReader::Result result;
    descriptor = -1;
    const QByteArray name = QFile::encodeName(path);
    struct stat before { };
    if (::stat(name.constData(), &before) != 0) {
        if (errno == ENOENT)
            return result; // Missing
        return failed(errno);
    }
    if (!S_ISREG(before.st_mode)) {
        result.status = FileReader::Status::NotAFile;
        return result;
    }
    descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return failed(errno);
    struct stat opened { };
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        descriptor = -1;
        result.status = FileReader::Status::NotAFile;
        return result;
    }
    result.status = FileReader::Status::Read;
    result.size = opened.st_size;
    return result;
}

FileReader::Result readRange(const QString& path, qint64 maxBytes, bool tail)
{
    int descriptor = -1;
    FileReader::Result result = openRegular(path, descriptor);
    if (!result.ok())
        return result;
    if (!tail && result.size > maxBytes) {
        ::close(descriptor);
        result.status = FileReader::Status::TooLarge;
        return result;
    }
    const qint64 count = std::min(result.size, maxBytes);
    // One byte more than the size tells a file that grew meanwhile past the limit.
    const int error = readAt(descriptor, result.size - count, tail ? count : count + 1, result.bytes);
    ::close(descriptor);
    if (error != 0)
        return failed(error);
    if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.status = FileReader::Status::TooLarge;
    }
    return result;
}

#else

FileReader::Result readRange(const QString& path, qint64 maxBytes, bool tail)
{
    FileReader::Result result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    if (!info.isFile()) {
        result.status = FileReader::Status::NotAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = FileReader::Status::Failed;
        result.reason = file.errorString();
        return result;
    }
    result.size = file.size();
    if (!tail && result.size > maxBytes) {
        result.status = FileReader::Status::TooLarge;
        return result;
    }
    if (tail)
        file.seek(result.size - std::min(result.size, maxBytes));
    result.bytes = file.read(std::min(result.size, maxBytes));
    if (file.error() != QFileDevice::NoError) {
        result.status = FileReader::Status::Failed;
        result.reason = file.errorString();
        result.bytes.clear();
        return result;
    }
    result.status = FileReader::Status::Read;
    return result;
}

#endif

} // namespace

FileReader::Result FileReader::read(const QString& path, qint64 maxBytes)
{
    return readRange(path, maxBytes, false);
}

FileReader::Result FileReader::readTail(const QString& path, qint64 maxBytes)
{
    return readRange(path, maxBytes, true);
}

bool FileReader::isLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

bool FileReader::isRegularFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

bool FileReader::sameContent(const QString& first, const QString& second, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    struct stat a { };
    struct stat b { };
    if (::lstat(QFile::encodeName(first).constData(), &a) != 0
        || ::lstat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return true;
    if (!S_ISREG(a.st_mode) || !S_ISREG(b.st_mode) || a.st_size != b.st_size)
        return false;
#else
    if (QFileInfo(first).size() != QFileInfo(second).size())
        return false;
#endif
    const Result one = read(first, maxBytes);
    const Result other = read(second, maxBytes);
    return one.ok() && other.ok() && one.bytes == other.bytes;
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
