/*
 * Tests HistoryFile against a real log in a temporary directory. Each test builds a Fixture, seeds
 * the log with raw bytes through write, calls one HistoryFile method and checks the bytes left on
 * disk through bytes. Each _data slot feeds rows to the slot of the same name. The cases cover
 * splitting at CR LF or LF, appending with CR LF endings, rewriting read lines byte for byte,
 * reading only the tail with line offsets, removing a line by the offset it was read at, keeping
 * the log intact on a full disk, and decoding a line as UTF-8 or Windows-1252.
 */
#include "history/HistoryFile.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using quendry::HistoryFile;

namespace {

// Member order matters. directory is constructed first so that path can be built inside it, and
// path comes before file, which is built from it. Destroying the fixture removes the temporary
// directory and the log in it.
struct Fixture {
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("history.qdm"));
    HistoryFile file{path};

    // Replaces the log with exactly these bytes, since WriteOnly truncates an existing file. A
    // failed open or a short write stops the run through qFatal, because later checks would
    // otherwise compare against a log that was never written.
    void write(const QByteArray& bytes) const
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the test log");
    }

    // Returns the raw bytes, or the marker "<missing>" when the file cannot be opened. Without the
    // marker, a missing file would compare equal to an expected empty log, as at the end of
    // replaceWritesTheLinesAsTheyWere.
    QByteArray bytes() const
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
};

} // namespace

class HistoryFileTest : public QObject {
    Q_OBJECT

private slots:
    void missingFileHasNoLines();
    void linesAreSplitAtLineEnds_data();
    void linesAreSplitAtLineEnds();
    void appendCreatesTheFileAndAddsLines();
    void appendKeepsAHandEditedLastLineApart();
    void appendFailureIsReported();
    void replaceWritesTheLinesAsTheyWere();
    void readLastReadsOnlyTheEnd_data();
    void readLastReadsOnlyTheEnd();
    void removeLineKeepsLinesWrittenMeanwhile_data();
    void removeLineKeepsLinesWrittenMeanwhile();
    void fullDiskKeepsTheLog_data();
    void fullDiskKeepsTheLog();
    void decodeReadsUtf8OrWindows1252_data();
    void decodeReadsUtf8OrWindows1252();
};

// A log that was never created reads as no lines and no error, not as a failure.
void HistoryFileTest::missingFileHasNoLines()
{
    Fixture fixture;
    const HistoryFile::Contents contents = fixture.file.read();
    QCOMPARE(contents.error, std::nullopt);
    QVERIFY(contents.lines.isEmpty());
}

// Both CR LF and a bare LF end a line, and a last line without an ending still counts. A blank
// line between two others is kept. An empty file gives no lines, while a lone CR LF gives one
// empty line, so a final ending never adds an empty line after it.
void HistoryFileTest::linesAreSplitAtLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("empty line inside") << QByteArray("a\r\n\r\nb\r\n") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("one empty line") << QByteArray("\r\n") << QList<QByteArray>{""};
}

void HistoryFileTest::linesAreSplitAtLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    Fixture fixture;
    fixture.write(bytes);
    QCOMPARE(fixture.file.read().lines, lines);
}

// The first append creates the file, and each line is ended with CR LF. Non-ASCII text is stored
// as its UTF-8 bytes, as the second expected value shows.
void HistoryFileTest::appendCreatesTheFileAndAddsLines()
{
    Fixture fixture;
    QCOMPARE(fixture.file.append(QStringLiteral("first")), std::nullopt);
    QCOMPARE(fixture.bytes(), QByteArray("first\r\n"));
    QCOMPARE(fixture.file.append(QStringLiteral("\"Заметка\"<->x")), std::nullopt);
    QCOMPARE(fixture.bytes(), QByteArray("first\r\n") + QStringLiteral("\"Заметка\"<->x").toUtf8() + "\r\n");
}

// The last line has no ending, as after editing by hand. append puts CR LF in front of the new
// line so the two do not run together as "old linenew line".
void HistoryFileTest::appendKeepsAHandEditedLastLineApart()
{
    Fixture fixture;
    fixture.write("old line");
    QCOMPARE(fixture.file.append(QStringLiteral("new line")), std::nullopt);
    QCOMPARE(fixture.bytes(), QByteArray("old line\r\nnew line\r\n"));
}

// A directory at the log's path makes append fail. The returned error must contain that path in
// native separator form.
void HistoryFileTest::appendFailureIsReported()
{
    Fixture fixture;
    // A folder where the log should be cannot be appended to.
    QDir().mkpath(fixture.path);
    const auto error = fixture.file.append(QStringLiteral("line"));
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(QDir::toNativeSeparators(fixture.path)), qPrintable(*error));
}

// Lines are read as raw bytes, so passing them back to replace rewrites each one unchanged,
// including the 0xE9 byte, which is not valid UTF-8. Replacing with an empty list leaves the file
// in place but empty, since a missing file would read as "<missing>".
void HistoryFileTest::replaceWritesTheLinesAsTheyWere()
{
    Fixture fixture;
    // An older line in Windows-1252 keeps its bytes when another line goes.
    fixture.write("caf\xe9\r\nsecond\r\nthird\r\n");
    QList<QByteArray> lines = fixture.file.read().lines;
    lines.removeAt(1);
    QCOMPARE(fixture.file.replace(lines), std::nullopt);
    QCOMPARE(fixture.bytes(), QByteArray("caf\xe9\r\nthird\r\n"));

    QCOMPARE(fixture.file.replace({}), std::nullopt);
    QCOMPARE(fixture.bytes(), QByteArray());
}

// Each row gives the tail limits and the expected lines, the byte offset where each line starts,
// and whether earlier content was left out. In the 17-byte log, "one" starts at 0, "two" at 5 and
// "three" at 10. A 10-byte limit starts reading at offset 7, inside "two", so only "three" is
// kept. A 2-line limit drops "one".
void HistoryFileTest::readLastReadsOnlyTheEnd_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QList<qint64>>("offsets");
    QTest::addColumn<bool>("partial");
    const QByteArray log = "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("all of it") << log << qint64(100) << 10 << QList<QByteArray>{"one", "two", "three"}
                               << QList<qint64>{0, 5, 10} << false;
    QTest::newRow("fewer lines") << log << qint64(100) << 2 << QList<QByteArray>{"two", "three"} << QList<qint64>{5, 10}
                                 << true;
    // The read begins inside "two": that line is left out rather than shown cut.
    QTest::newRow("fewer bytes") << log << qint64(10) << 10 << QList<QByteArray>{"three"} << QList<qint64>{10} << true;
    // A single 50-byte line with no ending never has its start inside the last 10 bytes. Nothing
    // is returned, but the read is still partial.
    QTest::newRow("one line longer than the bytes")
        << QByteArray(50, 'x') << qint64(10) << 10 << QList<QByteArray>{} << QList<qint64>{} << true;
}

void HistoryFileTest::readLastReadsOnlyTheEnd()
{
    QFETCH(QByteArray, log);
    QFETCH(qint64, maxBytes);
    QFETCH(int, maxLines);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<qint64>, offsets);
    QFETCH(bool, partial);
    Fixture fixture;
    fixture.write(log);
    // Lines, offsets and the partial flag are checked together, and no error may be set.
    const HistoryFile::Contents contents = fixture.file.readLast(maxBytes, maxLines);
    QCOMPARE(contents.lines, lines);
    QCOMPARE(contents.offsets, offsets);
    QCOMPARE(contents.partial, partial);
    QVERIFY(!contents.error);
}

// The offset says which occurrence of the line was shown, but the log may have changed since it
// was read. When the log is unchanged or only grew, the line at the offset goes and later lines
// survive. When "b" appears at both 0 and 6, only the one at offset 6 is removed.
void HistoryFileTest::removeLineKeepsLinesWrittenMeanwhile_data()
{
    QTest::addColumn<QByteArray>("now");  // the log when the line is removed
    QTest::addColumn<QByteArray>("line"); // the line as it was shown
    QTest::addColumn<qint64>("offset");   // where it began when it was read
    QTest::addColumn<QByteArray>("after");
    const QByteArray shown = "a\r\nb\r\nc\r\n";
    QTest::newRow("unchanged log") << shown << QByteArray("b") << qint64(3) << QByteArray("a\r\nc\r\n");
    QTest::newRow("a line appended meanwhile") << shown + "d\r\n"
                                               << QByteArray("b") << qint64(3) << QByteArray("a\r\nc\r\nd\r\n");
    QTest::newRow("same bytes twice: the one shown goes")
        << QByteArray("b\r\nx\r\nb\r\n") << QByteArray("b") << qint64(6) << QByteArray("b\r\nx\r\n");
    // Here "c" was read at offset 6 but now starts at 3, and "d" sits at 6. The line removed is
    // still "c", not whatever now lies at the old offset.
    QTest::newRow("lines before it deleted meanwhile")
        << QByteArray("b\r\nc\r\nd\r\n") << QByteArray("c") << qint64(6) << QByteArray("b\r\nd\r\n");
    // A line that is no longer present is not an error, and the log is left as it is.
    QTest::newRow("the line is gone already")
        << QByteArray("a\r\nc\r\n") << QByteArray("b") << qint64(3) << QByteArray("a\r\nc\r\n");
}

void HistoryFileTest::removeLineKeepsLinesWrittenMeanwhile()
{
    QFETCH(QByteArray, now);
    QFETCH(QByteArray, line);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, after);
    Fixture fixture;
    fixture.write(now);
    QCOMPARE(fixture.file.removeLine(line, offset), std::nullopt);
    QCOMPARE(fixture.bytes(), after);
}

void HistoryFileTest::fullDiskKeepsTheLog_data()
{
    QTest::addColumn<bool>("append");
    QTest::newRow("append") << true;
    QTest::newRow("delete a line") << false;
}

// Both append and removeLine must fail with the system's out-of-space message on a filled small
// disk. The log's bytes must stay as they were, and the directory may hold no entry besides the
// log.
void HistoryFileTest::fullDiskKeepsTheLog()
{
    QFETCH(bool, append);
    quendry::test::SmallDisk disk;
    QUENDRY_REQUIRE_SMALL_DISK(disk);
    // A log that fills its last page, so that neither a new line nor a new file fits.
    QByteArray log;
    // Each record is 31 bytes. The loop stops at 131 records, 4061 bytes, which is 35 bytes short
    // of 4096.
    while (log.size() < 4096 - 40)
        log += "\"USER TEXT\"<->\"USER TEXT\" 10%\r\n";
    const QString path = disk.filePath(QStringLiteral("history.qdm"));
    HistoryFile file(path);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(log) == log.size());
    out.close();
    // The disk is filled only after the log is written, so the log exists and only new space is
    // refused.
    disk.fill();

    // The appended line is 200 bytes, far more than the 35 left in the page. removeLine targets
    // the first record, at offset 0, given without its CR LF.
    const auto error = append ? file.append(QString(200, QLatin1Char('x')))
                              : file.removeLine("\"USER TEXT\"<->\"USER TEXT\" 10%", 0);
    QVERIFY(error);
    QVERIFY2(error->contains(QStringLiteral("No space left on device")), qPrintable(*error));
    // Reuses the QFile closed above to read the log back.
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), log);
    QCOMPARE(disk.entries(), QStringList{QStringLiteral("history.qdm")});
}

// Pure ASCII and valid UTF-8 decode as UTF-8. The last two rows hold bytes that are not valid
// UTF-8 and expect the characters Windows-1252 gives them.
void HistoryFileTest::decodeReadsUtf8OrWindows1252_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("\"USER TEXT\" 87%") << QStringLiteral("\"USER TEXT\" 87%");
    QTest::newRow("UTF-8") << QStringLiteral("\"Заметка café\"").toUtf8() << QStringLiteral("\"Заметка café\"");
    QTest::newRow("Windows-1252") << QByteArray("\"caf\xe9\"") << QStringLiteral("\"café\"");
    QTest::newRow("Windows-1252 quotes") << QByteArray("\x93memo\x94") << QStringLiteral("\u201cmemo\u201d");
}

void HistoryFileTest::decodeReadsUtf8OrWindows1252()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QCOMPARE(HistoryFile::decode(line), text);
}

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "HistoryFile_test.moc"
