#include "app/mainwindow/StoredPane.h"

#include "desktop/documents/PaneFile.h"
#include "desktop/storage/FileReader.h"
#include "desktop/storage/FileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace quendry {

namespace {

// Backups go up to "<name>.1000.bak"; past that the user is asked to move some away.
constexpr int maxBackups = 1000;

bool nameExists(const QString& path)
{
    // A link counts as a name even when it leads nowhere.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

StoredPane::StoredPane(QString path)
    : m_path(std::move(path))
{
}

std::optional<QString> StoredPane::load(QTextDocument& document)
{
    if (!nameExists(m_path))
        return std::nullopt;
    const TextFileReader::Result result = PaneFile::read(m_path, document);
    if (result.error) {
        m_loadFailed = true;
        m_keepOriginal = true;
        return *result.error
            + QStringLiteral("\n\nThe file is left as it is. If you write into the pane, the file is kept as %1 "
                             "before the pane is saved.")
                  .arg(QDir::toNativeSeparators(backupPath()));
    }
    if (result.incomplete) {
        m_keepOriginal = true;
        return *result.incomplete
            + QStringLiteral("\n\nThe pane shows the text that could be read. Before the pane is saved, the file "
                             "is kept as it is now as %1.")
                  .arg(QDir::toNativeSeparators(backupPath()));
    }
    return std::nullopt;
}

std::optional<QString> StoredPane::save(const QTextDocument& document)
{
    if (m_loadFailed && document.isEmpty())
        return std::nullopt;
    if (m_keepOriginal && nameExists(m_path)) {
        const QString backup = backupPath();
        if (nameExists(backup) && !FileReader::sameContent(m_path, backup, TextFileReader::maxRichFileBytes)) {
            return QStringLiteral("Cannot keep a copy of %1: %2 to %3 are all taken. Move some of them away, "
                                  "then close the window again.")
                .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(m_path + QStringLiteral(".bak")),
                    QDir::toNativeSeparators(backup));
        }
        if (!nameExists(backup)) {
            if (auto reason = FileWriter::keepCopy(m_path, backup, TextFileReader::maxRichFileBytes)) {
                return QStringLiteral("Cannot keep a copy of %1 as %2: %3")
                    .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(backup), *reason);
            }
        }
    }
    if (auto error = PaneFile::save(m_path, document))
        return error;
    m_loadFailed = false;
    m_keepOriginal = false;
    return std::nullopt;
}

std::optional<QString> StoredPane::pendingBackupPath() const
{
    if (!m_keepOriginal)
        return std::nullopt;
    return backupPath();
}

// The first of "<name>.bak", "<name>.2.bak", ... that is free or already holds the file's bytes;
// the last name when all are taken. Only files of the original's size are read, so a name that is
// a device or a huge file costs nothing.
QString StoredPane::backupPath() const
{
    QString candidate = m_path + QStringLiteral(".bak");
    for (int number = 2; number <= maxBackups; ++number) {
        if (!nameExists(candidate) || FileReader::sameContent(m_path, candidate, TextFileReader::maxRichFileBytes))
            return candidate;
        candidate = m_path + QStringLiteral(".%1.bak").arg(number);
    }
    return candidate;
}

} // namespace quendry
