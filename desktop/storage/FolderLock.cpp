/*
 * Keeps one QLockFile in the folder for as long as this object lives. The constructor only
 * prepares the lock. acquire takes it without waiting and turns a failure into a message for the
 * user. held and anotherCopyRuns read the lock's state afterwards. Destroying the object destroys
 * the QLockFile, which releases a lock it holds.
 */
#include "desktop/storage/FolderLock.h"

#include <QDir>
#include <QLockFile>

namespace quendry {

FolderLock::FolderLock(QString folder)
    : m_folder(std::move(folder))
    , m_lock(std::make_unique<QLockFile>(QDir(m_folder).filePath(fileName())))
{
    // Only a dead owner makes a lock stale, never its age: a copy may run for weeks.
    m_lock->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

std::optional<QString> FolderLock::acquire()
{
    // Calling acquire again while the lock is held returns nothing rather than failing. tryLock(0)
    // tries once and does not wait for the other owner.
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return std::nullopt;
    const QString folder = QDir::toNativeSeparators(m_folder);
    // LockFailedError means another process holds the lock. Every other error is reported as a
    // lock file that cannot be written.
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        m_lock->getLockInfo(&pid, &host, &application);
        return QStringLiteral("Another copy of Quendry (process %1) is already running with the files in %2. "
                              "Only one copy at a time can use them, so that neither overwrites what the other "
                              "saved. Close the other copy first, then start Quendry again.")
            .arg(pid)
            .arg(folder);
    }
    return QStringLiteral("Cannot write the lock file %1, which keeps a second copy of Quendry from using the "
                          "same files: %2")
        .arg(QDir::toNativeSeparators(QDir(m_folder).filePath(fileName())),
            m_lock->error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                          : QStringLiteral("unknown error"));
}

bool FolderLock::anotherCopyRuns() const
{
    // A failed acquire leaves LockFailedError only when another process holds the lock, so this
    // tells that case apart from a permission or unknown error.
    return !m_lock->isLocked() && m_lock->error() == QLockFile::LockFailedError;
}

bool FolderLock::held() const
{
    return m_lock->isLocked();
}

} // namespace quendry
