#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace quendry {

// One running copy of the window per folder of user files. The first copy holds the lock file
// "quendry.lock" in the folder, which names its process; a second copy started on the same folder
// finds it and does not start, so that neither copy overwrites what the other saved (the panes,
// the history). A lock left behind by a copy that no longer runs is taken over.
class FolderLock {
public:
    static QString fileName() { return QStringLiteral("quendry.lock"); }

    explicit FolderLock(QString folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock; nothing on success, otherwise the message for the user: another copy holds
    // the folder (naming its process), or the lock file cannot be written.
    std::optional<QString> acquire();
    bool held() const;
    // After a failed acquire: whether it failed because another running copy holds the lock.
    bool anotherCopyRuns() const;

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace quendry
