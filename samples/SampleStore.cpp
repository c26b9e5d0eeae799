/*
 * Maps sample names to ".tqd" files in a folder under the program folder and reads, writes,
 * renames and deletes them. read, write, remove and rename go through checkedPath, which first
 * creates the folder if needed and refuses any name that escapesFolder flags. read() also refuses
 * a link that leads out of the folder. Errors come back as text for the user, or nothing on
 * success.
 */
#include "samples/SampleStore.h"

#include "desktop/documents/PaneFile.h"
#include "files/SampleFolder.h"
#include "samples/SampleName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quendry {

SampleStore::SampleStore(ProgramFolder folder)
    : m_folder(std::move(folder))
{
}

QString SampleStore::folderPath() const
{
    return m_folder.filePath(folderName());
}

QString SampleStore::filePath(const QString& name) const
{
    // filePath does no check of its own.
    return folderPath() + QLatin1Char('/') + name + QLatin1String(sampleExtension);
}

std::optional<QString> SampleStore::ensureFolder() const
{
    const QString path = folderPath();
    if (QFileInfo(path).isDir())
        return std::nullopt;
    // mkdir fails when the folder already exists, so a second isDir covers a folder made between
    // the two checks.
    if (QDir(m_folder.path()).mkdir(folderName()) || QFileInfo(path).isDir())
        return std::nullopt;
    return QStringLiteral("Cannot create ") + QDir::toNativeSeparators(path);
}

SampleStore::Listing SampleStore::list() const
{
    Listing listing;
    if (auto error = ensureFolder()) {
        listing.error = std::move(error);
        return listing;
    }
    std::error_code error;
    std::vector<SampleFile> notFiles;
    // Names gathered before a read error stay in the listing alongside the error.
    for (const SampleFile& sample :
        listSampleFolder(ProgramFolder(folderPath()).fileSystemPath(QString()), error, notFiles))
        listing.names.append(QString::fromStdString(sample.name));
    if (error) {
        listing.error = QStringLiteral("Cannot read %1: %2")
                            .arg(QDir::toNativeSeparators(folderPath()), QString::fromLocal8Bit(error.message()));
        return listing;
    }
    // Skipped by their type alone, never opened, but named so that the user knows why they are missing.
    QStringList skipped;
    // Skipped entries become the listing's error text, but the names stay listed, so a caller can
    // show the text and still use them.
    for (const SampleFile& file : notFiles)
        skipped.append(QStringLiteral("%1 is not a regular file (it is a folder, a pipe or a device), so it is not "
                                      "listed as a sample.")
                           .arg(QDir::toNativeSeparators(
                               folderPath() + QLatin1Char('/') + QString::fromStdString(file.path.filename().string()))));
    if (!skipped.isEmpty())
        listing.error = skipped.join(QLatin1Char('\n'));
    return listing;
}

bool SampleStore::exists(const QString& name) const
{
    // The name is checked before the file system is asked; isFile follows a link to a file.
    return !SampleName::escapesFolder(name) && QFileInfo(filePath(name)).isFile();
}

std::optional<QString> SampleStore::load(const QString& name, QTextDocument& document) const
{
    // Only the error is kept; a note that the text came out incomplete is dropped.
    return read(name, document).error;
}

TextFileReader::Result SampleStore::read(const QString& name, QTextDocument& document) const
{
    QString path;
    if (auto error = checkedPath(name, path))
        return {std::move(error), std::nullopt};
    // The link test comes after the name check and before any byte is read.
    if (auto error = linkLeavesFolder(path))
        return {std::move(error), std::nullopt};
    return PaneFile::read(path, document);
}

std::optional<QString> SampleStore::write(const QString& name, const QTextDocument& document) const
{
    QString path;
    if (auto error = checkedPath(name, path))
        return error;
    return PaneFile::save(path, document);
}

std::optional<QString> SampleStore::remove(const QString& name) const
{
    QString path;
    if (auto error = checkedPath(name, path))
        return error;
    QFile file(path);
    // A missing file counts as removed, so deleting twice is no error.
    if (!file.exists() || file.remove())
        return std::nullopt;
    return QStringLiteral("Cannot delete %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
}

std::optional<QString> SampleStore::rename(const QString& name, const QString& newName) const
{
    QString path;
    QString newPath;
    if (auto error = checkedPath(name, path))
        return error;
    if (auto error = checkedPath(newName, newPath))
        return error;
    // Checked first so an existing sample is never replaced; the message then speaks of the
    // sample, not the file.
    if (QFileInfo::exists(newPath))
        return QStringLiteral("Sample with that name already exists.");
    QFile file(path);
    if (!file.exists())
        return QStringLiteral("The sample file %1 does not exist.").arg(QDir::toNativeSeparators(path));
    if (!file.rename(newPath)) {
        return QStringLiteral("Cannot rename %1 to %2: %3")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(newPath), file.errorString());
    }
    return std::nullopt;
}

std::optional<QString> SampleStore::linkLeavesFolder(const QString& path) const
{
    const QFileInfo file(path);
    if (!file.isSymLink())
        return std::nullopt;
    // Where the link leads, all links resolved, against the folder with its own links resolved.
    const QString target = file.canonicalFilePath();
    const QString folder = QFileInfo(folderPath()).canonicalFilePath();
    // Both sides are canonical, so links inside the folder path itself do not matter. A dangling
    // link has an empty target and is refused. The slash keeps /x/samples2/a from passing for the
    // folder /x/samples.
    if (!target.isEmpty() && !folder.isEmpty() && target.startsWith(folder + QLatin1Char('/')))
        return std::nullopt;
    return QStringLiteral("%1 is a link to a file outside the sample folder, so it is not read. Samples are "
                          "read only from files in %2.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folderPath()));
}

std::optional<QString> SampleStore::checkedPath(const QString& name, QString& path) const
{
    // The folder is made first so every operation reports a folder that cannot be created; path is
    // set only on success.
    if (auto error = ensureFolder())
        return error;
    if (SampleName::escapesFolder(name))
        return QStringLiteral("The sample name \"%1\" cannot be used as a file name.").arg(name);
    path = filePath(name);
    return std::nullopt;
}

} // namespace quendry
