/*
 * Converts a Qt path string into a std::filesystem::path in the form the platform's file calls
 * expect.
 */
#include "desktop/storage/FilePath.h"

#include <QFile>

namespace quendry {

std::filesystem::path fileSystemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdU16String());
#else
    const QByteArray name = QFile::encodeName(path);
    return std::filesystem::path(std::string(name.constData(), static_cast<std::size_t>(name.size())));
#endif
}

} // namespace quendry
