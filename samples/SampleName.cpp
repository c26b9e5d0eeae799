/*
 * Checks and tidies sample names. trimmed() cuts blanks and control characters from the ends, and
 * problem() returns the first reason a name cannot be stored, worded by refusal(). escapesFolder()
 * is the narrower test that the store applies to every name it is given.
 */
#include "samples/SampleName.h"

#include <QStringList>

namespace quendry {
namespace {

bool isBlankOrControl(QChar character)
{
    // Codes 0 to 32 cover the C0 controls and the space; 127 is not included.
    return character.unicode() <= 32;
}

// Characters that Windows refuses in file names besides the separators and control characters.
const QString& forbiddenCharacters()
{
    static const QString characters = QStringLiteral(":*?\"<>|");
    return characters;
}

bool isReservedDeviceName(const QString& name)
{
    // Windows reserves these whatever follows the first dot, and ignores blanks before that dot.
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    // For example, "nul .txt" gives the stem "NUL", which is reserved. "com7" becomes "COM7" and
    // is reserved, while "COM10" has five letters and passes. The ASCII test keeps a non-ASCII
    // digit, such as a full-width one, from counting.
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    stem = stem.toUpper();
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(stem))
        return true;
    if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return stem.at(3).isDigit() && stem.at(3).unicode() < 128;
    return false;
}

bool isDotsOnly(const QString& name)
{
    // An empty name counts as dots only; problem() returns before it gets that far.
    for (const QChar character : name) {
        if (character != QLatin1Char('.'))
            return false;
    }
    return true;
}

QString refusal(const QString& name, const QString& reason)
{
    return QStringLiteral("The sample name \"%1\" cannot be used: %2\nPlease choose another name.").arg(name, reason);
}

} // namespace

QString SampleName::trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // All-blank text leaves begin at end and gives an empty string.
    while (begin < end && isBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

std::optional<QString> SampleName::problem(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Characters are checked in order and the first bad one is named. Separators are tested before
    // the forbidden set, and a space (32) passes inside a name.
    for (const QChar character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\'))
            return refusal(name, QStringLiteral("it contains \"%1\", which separates folders.").arg(character));
        if (forbiddenCharacters().contains(character)) {
            return refusal(name,
                QStringLiteral("it contains \"%1\". A sample name cannot contain any of %2")
                    .arg(character)
                    .arg(forbiddenCharacters().split(QString(), Qt::SkipEmptyParts).join(QLatin1Char(' '))));
        }
        if (character.unicode() < 32 || character.unicode() == 127)
            return refusal(name, QStringLiteral("it contains a control character."));
    }
    if (isDotsOnly(name))
        return refusal(name, QStringLiteral("a sample name cannot consist of dots only."));
    if (name.startsWith(QLatin1Char('.')))
        return refusal(name, QStringLiteral("a sample name cannot begin with a dot, as the file would be hidden."));
    if (isReservedDeviceName(name))
        return refusal(name, QStringLiteral("Windows reserves this name for a device."));
    // The limit is in UTF-8 bytes, not characters: 126 Cyrillic letters take 252 bytes and are
    // refused.
    if (name.toUtf8().size() > maximumBytes)
        return refusal(name, QStringLiteral("it is too long for a file name."));
    return std::nullopt;
}

// The empty name counts as escaping, so exists("") is false and checkedPath refuses it.
bool SampleName::escapesFolder(const QString& name)
{
    // Appending ".tqd" makes even "." or ".." a plain file name, so only a separator (or a
    // character that ends the path for the operating system) can lead out.
    return name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0));
}

} // namespace quendry
