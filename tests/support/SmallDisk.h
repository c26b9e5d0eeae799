#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quendry::test {

// A small file system of its own (tmpfs) for the cases of a full disk. Mounting needs the
// administrator, as continuous integration runs the tests; otherwise skipReason() says why the
// caller should skip. The file system goes when the object does.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 512);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk could not be mounted; nothing when it is ready.
    const std::optional<QString>& skipReason() const { return m_skipReason; }
    // The mounted folder, with no trailing separator.
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Fills every free byte with a file of its own, so that the next write fails.
    void fill() const;
    // Frees what fill() took.
    void unfill() const;
    // The names in the folder, for checking that no half-written file is left behind.
    QStringList entries() const;

private:
    QTemporaryDir m_folder;
    std::optional<QString> m_skipReason;
    bool m_mounted = false;
};

} // namespace quendry::test

// Skips the test, printing the reason, when no small disk could be mounted.
#define QUENDRY_REQUIRE_SMALL_DISK(disk)                                                                               \
    do {                                                                                                               \
        if ((disk).skipReason())                                                                                       \
            QSKIP(qPrintable(*(disk).skipReason()));                                                                   \
    } while (false)
