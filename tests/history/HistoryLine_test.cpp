/*
 * Tests HistoryLine, which composes one log line from two pane labels, a timestamp, a percentage,
 * a locale and optionally the files each pane was filled from, and which gives a locale's time
 * format. An empty label becomes "USER TEXT", and every label is quoted without escaping. The date
 * and the time follow, and the time is left out at exactly midnight.
 */
#include "history/HistoryLine.h"

#include <QtTest>

using quendry::HistoryLine;

namespace {

// The fixed day of every row, written 12.05.10 in German and 5/12/10 in American form.
const QDate day(2010, 5, 12);

} // namespace

class HistoryLineTest : public QObject {
    Q_OBJECT

private slots:
    void lineLayout_data();
    void lineLayout();
    void openedFilesAreNamedLikeSamples();
    void timeFormatHasNoZone_data();
    void timeFormatHasNoZone();
};

// The midnight rows show that the time is dropped at 00:00:00 even with 400 ms on the clock, but
// kept at 00:00:01. The 12-hour row shows the American time without a leading zero and with PM.
void HistoryLineTest::lineLayout_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("line");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("two typed texts") << german << QString() << QString() << QTime(14, 3, 27) << 0
                                     << QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" 12.05.10 14:03:27 0%");
    QTest::newRow("sample above") << german << QStringLiteral("memo 3") << QString() << QTime(14, 3, 27) << 87
                                  << QStringLiteral("\"memo 3\"<->\"USER TEXT\" 12.05.10 14:03:27 87%");
    QTest::newRow("sample below") << german << QString() << QStringLiteral("memo 3") << QTime(9, 0, 5) << 100
                                  << QStringLiteral("\"USER TEXT\"<->\"memo 3\" 12.05.10 09:00:05 100%");
    QTest::newRow("quote in a name is not escaped")
        << german << QStringLiteral("say \"hi\"") << QStringLiteral("b") << QTime(14, 3, 27) << 5
        << QStringLiteral("\"say \"hi\"\"<->\"b\" 12.05.10 14:03:27 5%");
    QTest::newRow("exactly midnight") << german << QString() << QString() << QTime(0, 0, 0) << 55
                                      << QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" 12.05.10 55%");
    QTest::newRow("a second after midnight") << german << QString() << QString() << QTime(0, 0, 1) << 55
                                             << QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" 12.05.10 00:00:01 55%");
    QTest::newRow("midnight with milliseconds") << german << QString() << QString() << QTime(0, 0, 0, 400) << 55
                                                << QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" 12.05.10 55%");
    QTest::newRow("12-hour clock") << american << QString() << QString() << QTime(14, 3, 27) << 63
                                   << QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" 5/12/10 2:03:27 PM 63%");
}

// compose takes, after the locale, the file each pane was filled from. A file name fills an empty
// sample label, but a sample label wins over its pane's file. In the second call, the upper pane
// has "memo 3" and "a.rtf", so "memo 3" is written, while the lower pane has only "b.txt".
void HistoryLineTest::openedFilesAreNamedLikeSamples()
{
    // A pane filled from a file is named by the file's name in the sample's place; a sample comes
    // first; typed text stays the user-text label.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDateTime when(day, QTime(14, 3, 27));
    QCOMPARE(HistoryLine::compose(QString(), QString(), when, 87, german, QStringLiteral("letter.txt"), QString()),
        QStringLiteral("\"letter.txt\"<->\"USER TEXT\" 12.05.10 14:03:27 87%"));
    QCOMPARE(HistoryLine::compose(QStringLiteral("memo 3"), QString(), when, 87, german, QStringLiteral("a.rtf"),
                 QStringLiteral("b.txt")),
        QStringLiteral("\"memo 3\"<->\"b.txt\" 12.05.10 14:03:27 87%"));
}

// compose is called here without file names, so only the sample labels decide the names.
void HistoryLineTest::lineLayout()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QTime, time);
    QFETCH(int, percent);
    QFETCH(QString, line);
    QCOMPARE(HistoryLine::compose(upper, lower, QDateTime(day, time), percent, locale), line);
}

// None of the expected formats holds a zone field. C and German share the 24-hour HH:mm:ss, and
// American uses a 12-hour clock with an AM/PM marker.
void HistoryLineTest::timeFormatHasNoZone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("C") << QLocale::c() << QStringLiteral("HH:mm:ss");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("HH:mm:ss");
    QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("h:mm:ss AP");
}

void HistoryLineTest::timeFormatHasNoZone()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QCOMPARE(HistoryLine::timeFormat(locale), format);
}

QTEST_GUILESS_MAIN(HistoryLineTest)
#include "HistoryLine_test.moc"
