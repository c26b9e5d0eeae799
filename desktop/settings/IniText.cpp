#include "desktop/settings/IniText.h"

#include <QList>

#include <utility>

namespace quendry {
namespace {

const char hexDigits[] = "0123456789ABCDEF";

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A key or a group name: letters, digits, '_', '-' and '.' as they are, '/' (a group within the
// key) as '\', everything else as %XX or %UXXXX.
QByteArray escapedKey(QStringView key)
{
    QByteArray escaped;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            escaped += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_'
            || ch == u'-' || ch == u'.') {
            escaped += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            escaped += '%';
            escaped += hexDigits[ch >> 4];
            escaped += hexDigits[ch & 0xF];
        } else {
            escaped += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += hexDigits[(ch >> shift) & 0xF];
        }
    }
    return escaped;
}

QByteArray escapedValue(const QString& value)
{
    // A leading '@' would mark a value of another type ("@Invalid()"); "@@" reads back as "@".
    const QString text = value.startsWith(u'@') ? QLatin1Char('@') + value : value;
    QString escaped;
    bool quoted = false;
    // After a \x or \0 escape a hexadecimal digit would read as part of it.
    bool escapeHexDigit = false;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        // Unquoted, ',' would make a list of the value and ';' start a comment.
        if (ch == u';' || ch == u',' || ch == u'=')
            quoted = true;
        if (escapeHexDigit && isHexDigit(ch)) {
            escaped += QStringLiteral("\\x") + QString::number(ch, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (ch) {
        case u'\0':
            escaped += QStringLiteral("\\0");
            escapeHexDigit = true;
            break;
        case u'\a': escaped += QStringLiteral("\\a"); break;
        case u'\b': escaped += QStringLiteral("\\b"); break;
        case u'\f': escaped += QStringLiteral("\\f"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        case u'\v': escaped += QStringLiteral("\\v"); break;
        case u'"':
        case u'\\':
            escaped += QLatin1Char('\\');
            escaped += c;
            break;
        default:
            if (ch <= 0x1F) {
                escaped += QStringLiteral("\\x") + QString::number(ch, 16);
                escapeHexDigit = true;
            } else {
                escaped += c;
            }
        }
    }
    // Blanks at either end would be taken off unquoted.
    if (quoted || escaped.startsWith(u' ') || escaped.endsWith(u' '))
        escaped = QLatin1Char('"') + escaped + QLatin1Char('"');
    return escaped.toUtf8();
}

} // namespace

QByteArray iniText(const QMap<QString, QString>& values)
{
    // The section is the key up to its first '/'; the top level's is empty, first in the map.
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const qsizetype slash = value.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].append({value.key(), value.value()});
        else
            sections[value.key().left(slash)].append({value.key().mid(slash + 1), value.value()});
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray name = escapedKey(section.key());
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "%General"; // a group of that name, not the top level
        if (!text.isEmpty())
            text += '\n';
        text += '[' + name + "]\n";
        for (const auto& [key, value] : section.value())
            text += escapedKey(key) + '=' + escapedValue(value) + '\n';
    }
    return text;
}

} // namespace quendry
