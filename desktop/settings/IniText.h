#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace quendry {

// String values in the INI format QSettings reads (QSettings::IniFormat, and NativeFormat on
// Unix systems other than macOS), keyed as QSettings keys them: "name" for a value of the top
// level, "group/name" for one of a group. Keys of the top level go to [General], the text of
// values is UTF-8, and every character QSettings gives a meaning to (quotes, backslashes, ';',
// ',', '=', line breaks, blanks at either end, a leading '@') is escaped as QSettings escapes it.
QByteArray iniText(const QMap<QString, QString>& values);

} // namespace quendry
