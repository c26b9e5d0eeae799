/*
 * Decides where the program's files live and resolves paths within that layout. choose compares
 * the program folder with the folder installing uses and probes it for write access. The result is
 * either a portable layout, in which all three folders are the program folder, or a per-user
 * layout with separate user and installed-data folders. shippedFile passes these folders to
 * shippedFileFolder to pick where a shipped file is read from, and shippedFileFolders lists the
 * same candidates for messages.
 */
#include "desktop/shell/FileLocations.h"

#include "files/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace quendry {

// One folder serves as program, user and installed-data folder, so every path resolves beside the
// program.
FileLocations::FileLocations(ProgramFolder folder)
    : m_mode(Mode::Portable)
    , m_program(folder)
    , m_user(folder)
    , m_installedData(std::move(folder))
{
}

FileLocations::FileLocations(ProgramFolder program, ProgramFolder userFolder, ProgramFolder installedData)
    : m_mode(Mode::PerUser)
    , m_program(std::move(program))
    , m_user(std::move(userFolder))
    , m_installedData(std::move(installedData))
{
}

FileLocations FileLocations::ofApplication()
{
    return choose(QCoreApplication::applicationDirPath(), QStringLiteral(QUENDRY_INSTALL_BIN_DIR),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QStringLiteral(QUENDRY_INSTALL_DATA_DIR));
}

FileLocations FileLocations::choose(const QString& programFolder, const QString& installedProgramFolder,
    const QString& userDataFolder, const QString& installedDataFolder)
{
    const ProgramFolder program(programFolder);
    // Both sides are normalised by ProgramFolder (absolute, cleaned, trailing slash), so
    // "/opt/q/bin" and "/opt/q/bin/" compare equal.
    const bool installed = ProgramFolder(installedProgramFolder).path() == program.path();
    // The install folder gives a per-user layout even when it is writable.
    if (!installed && canWrite(program.path()))
        return FileLocations(program);
    return FileLocations(program, ProgramFolder(userDataFolder), ProgramFolder(installedDataFolder));
}

bool FileLocations::canWrite(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // QTemporaryFile replaces the XXXXXX with a unique suffix and removes the probe when it goes
    // out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quendry-write-test-XXXXXX")));
    return probe.open();
}

QString FileLocations::shippedFile(const QString& name) const
{
    // The installed data folder is named whole, so it is taken as it stands.
    const std::filesystem::path folder = shippedFileFolder(m_program.fileSystemPath(QString()),
        m_mode == Mode::PerUser ? m_user.fileSystemPath(QString()) : std::filesystem::path(),
        m_installedData.fileSystemPath(QString()), name.toStdU16String());
    // The chosen folder is wrapped in ProgramFolder again, so the name is joined after a trailing
    // separator.
    return ProgramFolder(QString::fromStdU16String(folder.u16string())).filePath(name);
}

QStringList FileLocations::shippedFileFolders() const
{
    QStringList folders;
    // The null entry skips the user folder in portable mode. The contains check drops repeats, as
    // in portable mode where the program and installed-data folders are the same.
    for (const ProgramFolder* folder : {&m_program, m_mode == Mode::PerUser ? &m_user : nullptr, &m_installedData}) {
        if (!folder)
            continue;
        const QString path = QDir::toNativeSeparators(folder->path());
        if (!folders.contains(path))
            folders.append(path);
    }
    return folders;
}

std::optional<QString> FileLocations::ensureUserFolder() const
{
    // mkpath also succeeds when the folder already exists, so nullopt means the folder is present.
    if (QDir().mkpath(m_user.path()))
        return std::nullopt;
    return QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(m_user.path()));
}

QString FileLocations::description() const
{
    const QString folder = QDir::toNativeSeparators(m_user.path());
    if (m_mode == Mode::Portable)
        return QStringLiteral("Your texts, samples and history are kept beside the program, in %1").arg(folder);
    return QStringLiteral("Your texts, samples and history are kept in %1").arg(folder);
}

} // namespace quendry
