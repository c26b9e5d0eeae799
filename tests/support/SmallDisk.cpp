/*
 * Mounts a tmpfs of the given size over a temporary folder and unmounts it on destruction. If the
 * process is not root, or the mount fails, the constructor records a skip reason instead. fill
 * writes a filler file until writes fail, unfill deletes it, and entries lists the folder without
 * it.
 */
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quendry::test {
namespace {

const char* const fillerName = "filler";

} // namespace

SmallDisk::SmallDisk(int kilobytes)
{
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("a full disk needs a small file system of its own, and mounting one needs "
                                      "the administrator (continuous integration runs these tests as root)");
        return;
    }
    // For 512 kilobytes the options read "size=512k,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_skipReason = QStringLiteral("cannot mount a tmpfs at %1: %2")
                           .arg(m_folder.path(), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // This runs before the QTemporaryDir member is destroyed, so the folder is unmounted before it
    // is removed. MNT_DETACH lets the unmount go through even while files on it are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    const int descriptor = ::open(QFile::encodeName(filePath(QString::fromLatin1(fillerName))).constData(),
        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return;
    const QByteArray block(4096, 'x');
    // Full blocks are written until a write writes nothing or fails, which on a full disk is
    // ENOSPC.
    while (::write(descriptor, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    // The last partial block.
    while (::write(descriptor, block.constData(), 1) > 0) {
    }
    ::close(descriptor);
}

void SmallDisk::unfill() const
{
    QFile::remove(filePath(QString::fromLatin1(fillerName)));
}

QStringList SmallDisk::entries() const
{
    QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The filler is dropped, so after fill() the list shows only what the code under test wrote.
    names.removeAll(QString::fromLatin1(fillerName));
    return names;
}

} // namespace quendry::test
