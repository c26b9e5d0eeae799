/*
 * Normalises a folder path once, at construction, into an absolute, cleaned form ending in a
 * slash, so that filePath can join names by plain concatenation.
 */
#include "desktop/shell/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace quendry {

ProgramFolder ProgramFolder::ofApplication()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

ProgramFolder::ProgramFolder(const QString& path)
    : m_path(QDir::cleanPath(QDir(path).absolutePath()))
{
    // cleanPath drops a trailing slash except on a root like "/", so the slash is added only when
    // it is missing.
    if (!m_path.endsWith(QLatin1Char('/')))
        m_path += QLatin1Char('/');
}

std::filesystem::path ProgramFolder::fileSystemPath(const QString& name) const
{
    return std::filesystem::path(filePath(name).toStdU16String());
}

} // namespace quendry
