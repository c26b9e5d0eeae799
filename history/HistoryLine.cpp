/*
 * Builds the text of one history line. label picks a pane's name; compose joins two labels with
 * the locale's short date, a time unless it is exactly midnight, and the percentage; timeFormat
 * removes zone fields from the locale's long time format for compose.
 */
#include "history/HistoryLine.h"

namespace quendry {

QString HistoryLine::label(const QString& sampleName, const QString& fileName)
{
    // The sample name wins over the file name; when both are empty the user-text label is used.
    const QString& name = sampleName.isEmpty() ? fileName : sampleName;
    if (name.isEmpty())
        return userTextLabel();
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString HistoryLine::compose(const QString& upperSampleName, const QString& lowerSampleName, const QDateTime& when,
    int percent, const QLocale& locale, const QString& upperFileName, const QString& lowerFileName)
{
    QString dateTime = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime time = when.time();
    // At exactly 00:00:00 the time is left out, so the date is followed directly by the
    // percentage.
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        dateTime += QLatin1Char(' ') + locale.toString(time, timeFormat(locale));
    return label(upperSampleName, upperFileName) + separator() + label(lowerSampleName, lowerFileName)
        + QLatin1Char(' ') + dateTime + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

QString HistoryLine::timeFormat(const QLocale& locale)
{
    // Drops every run of the zone letter 't' outside quoted text, with the blanks before it.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar character = format.at(i);
        // A quote toggles quoting, so a doubled quote toggles twice and leaves the state as it
        // was.
        if (character == QLatin1Char('\'')) {
            quoted = !quoted;
            result += character;
        } else if (!quoted && character == QLatin1Char('t')) {
            // The whole run, such as "tttt", is skipped, and blanks already written before it are
            // chopped, so "HH:mm:ss t" becomes "HH:mm:ss".
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
                ++i;
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
        } else {
            result += character;
        }
    }
    // Removes blanks left when the zone came first: "t HH:mm" yields " HH:mm", trimmed to "HH:mm".
    return result.trimmed();
}

} // namespace quendry
