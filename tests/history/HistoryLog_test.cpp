/*
 * Tests HistoryLog over a whole main window: which label each pane gets, whether a line is written
 * at all, and which messages are shown. Fixture takes the library, panes and settings from
 * SampleFixture, fixes the clock so every line carries a known stamp, and reads the log back as
 * raw lines. A pane keeps a sample's or an opened file's name only while its text is unchanged
 * apart from blanks at the ends. Typing, removing the sample, or a blank sample turn it into user
 * text. init clears MessageBox::shown before each test, so every test sees only its own messages.
 */
#include "app/mainwindow/TextPane.h"
#include "desktop/shell/MessageBox.h"
#include "history/HistoryLog.h"
#include "tests/support/SampleFixture.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QtTest>

using namespace quendry;
using quendry::test::SampleFixture;

// Lets Pane be used in test data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(quendry::Pane)

namespace {

// The clock each Fixture installs, so every line ends in a known stamp.
const QDateTime when(QDate(2010, 5, 12), QTime(14, 3, 27));
// The C locale's short date and long time, as the tests set the locale.
const QString stamp = QStringLiteral(" 12 May 2010 14:03:27 ");
// The label of a pane that holds no named sample or file.
const QString user = QStringLiteral("\"USER TEXT\"");

// The sample library and the history over one main window.
struct Fixture : SampleFixture {
    HistoryLog& history = SampleFixture::history();

    // A comparison of what the panes hold now.
    void record(int percent)
    {
        // Records the panes' current texts as one comparison. lastLabels accepts only lines ending
        // in 50%, so tests that read labels pass 50.
        history.recordComparison(percent, paneText(Pane::Upper), paneText(Pane::Lower), nullptr);
    }

    Fixture()
    {
        history.setClock([] { return when; });
    }

    // Splits on LF only, so each line keeps its trailing CR, and drops the empty piece after the
    // final LF. A log that cannot be opened gives no lines.
    QList<QByteArray> lines() const
    {
        QFile file(history.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> result = file.readAll().split('\n');
        if (result.last().isEmpty())
            result.removeLast();
        return result;
    }

    // The last line's labels: what comes before the date, time and result.
    QString lastLabels() const
    {
        // value yields an empty line when the log is empty, and that fails the check below. For a
        // line ending " 12 May 2010 14:03:27 50%\r", the stamp plus the four characters "50%\r"
        // are cut off the end, leaving the labels.
        const QString last = QString::fromUtf8(lines().value(lines().size() - 1));
        if (!last.endsWith(stamp + QStringLiteral("50%\r")))
            return QStringLiteral("<unexpected line: %1>").arg(last);
        return last.left(last.size() - stamp.size() - 4);
    }

    // Writes the sample file with the .tqd extension and puts it into the pane through the
    // library, so the pane carries the sample's name. A failure stops the run.
    void putSample(const QString& name, const QByteArray& bytes, Pane pane)
    {
        writeSampleFile(name + QStringLiteral(".tqd"), bytes);
        if (!library().putIntoPane(name, pane, nullptr))
            qFatal("the sample did not go into the pane");
    }
};

} // namespace

class HistoryLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init() { MessageBox::clearShown(); }
    void typedTextsAreUserText();
    void openedFileIsNamedWhileUnchanged();
    void historySwitch_data();
    void historySwitch();
    void sampleIsNamedUntilItsPaneChanges_data();
    void sampleIsNamedUntilItsPaneChanges();
    void blanksAtTheEndsAreNoChange();
    void blankSampleIsNeverNamed();
    void deletedSampleIsUserText();
    void missingSampleFolderWritesNoLine();
    void logThatCannotBeWrittenIsReported();
    void lineAtMidnightHasTheDateOnly();
};

// Typed texts are logged as user text. The log is created only by the first record, each line ends
// with CR LF, and no message is shown.
void HistoryLogTest::typedTextsAreUserText()
{
    Fixture fixture;
    fixture.setPaneText(Pane::Upper, QStringLiteral("some typed text"));
    QVERIFY(!QFile::exists(fixture.history.filePath()));
    fixture.record(0);
    fixture.record(87);

    const QByteArray first = (user + QStringLiteral("<->") + user + stamp + QStringLiteral("0%")).toUtf8();
    const QByteArray second = (user + QStringLiteral("<->") + user + stamp + QStringLiteral("87%")).toUtf8();
    QFile file(fixture.history.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), first + "\r\n" + second + "\r\n");
    QVERIFY(MessageBox::shown().isEmpty());
}

void HistoryLogTest::sampleIsNamedUntilItsPaneChanges_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::addColumn<QString>("named");
    QTest::newRow("upper") << Pane::Upper << QStringLiteral("\"memo 3\"<->\"USER TEXT\"");
    QTest::newRow("lower") << Pane::Lower << QStringLiteral("\"USER TEXT\"<->\"memo 3\"");
}

// The pane holding the sample is named in the first line. One typed letter makes it user text for
// good: deleting the letter restores the text but not the name, and the remembered name is
// cleared. Putting the sample in again brings the name back, and the four comparisons give four
// lines.
void HistoryLogTest::sampleIsNamedUntilItsPaneChanges()
{
    QFETCH(Pane, pane);
    QFETCH(QString, named);
    const QString unnamed = user + QStringLiteral("<->") + user;
    Fixture fixture;
    fixture.putSample(QStringLiteral("memo 3"), "{\\rtf1\\ansi A known {\\b writer}'s text.}", pane);

    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), named);

    // One letter typed makes the pane user text, and it stays so even once the letter is gone.
    QTextEdit& editor = fixture.editor(pane);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, QStringLiteral("x"));
    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), unnamed);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(editor.toPlainText(), QStringLiteral("A known writer's text."));
    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), unnamed);
    QCOMPARE(fixture.library().remembered().name(pane), QString());

    // Putting the sample into the pane again names it again.
    QVERIFY(fixture.library().putIntoPane(QStringLiteral("memo 3"), pane, nullptr));
    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), named);
    QCOMPARE(fixture.lines().size(), 4);
}

void HistoryLogTest::openedFileIsNamedWhileUnchanged()
{
    Fixture fixture;
    fixture.folder().writeFile(QStringLiteral("letter.txt"), "A letter opened from the disk.");
    fixture.folder().writeFile(QStringLiteral("note.rtf"), "{\\rtf1\\ansi A note in rich text.}");
    TextPane& upper = fixture.window().pane(Pane::Upper);
    TextPane& lower = fixture.window().pane(Pane::Lower);
    QVERIFY(upper.openFile(fixture.folder().filePath(QStringLiteral("letter.txt"))));
    QVERIFY(lower.openFile(fixture.folder().filePath(QStringLiteral("note.rtf"))));
    // As the program records a comparison, with what the panes were filled from.
    const auto compare = [&fixture] { emit fixture.window().comparisonFinished(50); };

    compare();
    QCOMPARE(fixture.lastLabels(), QStringLiteral("\"letter.txt\"<->\"note.rtf\""));

    // A changed text is the user's; a sample put into the pane is named as a sample.
    QTest::keyClicks(upper.editor(), QStringLiteral("x"));
    fixture.putSample(QStringLiteral("memo"), "A sample text.", Pane::Lower);
    compare();
    QCOMPARE(fixture.lastLabels(), user + QStringLiteral("<->\"memo\""));
    // Opening a file over a sample names the file.
    QVERIFY(lower.openFile(fixture.folder().filePath(QStringLiteral("letter.txt"))));
    compare();
    QCOMPARE(fixture.lastLabels(), user + QStringLiteral("<->\"letter.txt\""));
}

// Spaces and a line break before the text, and a line break, tab and space after it, do not count
// as a change, so the upper pane keeps the sample name.
void HistoryLogTest::blanksAtTheEndsAreNoChange()
{
    Fixture fixture;
    fixture.putSample(QStringLiteral("memo"), "first line\r\nsecond line", Pane::Upper);
    QTextEdit& editor = fixture.editor(Pane::Upper);
    editor.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&editor, QStringLiteral("  "));
    QTest::keyClick(&editor, Qt::Key_Return);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral("\t "));
    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), QStringLiteral("\"memo\"<->\"USER TEXT\""));
}

// A sample made only of blanks is never named, and no name is remembered for its pane.
void HistoryLogTest::blankSampleIsNeverNamed()
{
    Fixture fixture;
    fixture.putSample(QStringLiteral("blank"), "  \r\n \t ", Pane::Lower);
    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), user + QStringLiteral("<->") + user);
    QCOMPARE(fixture.library().remembered().name(Pane::Lower), QString());
}

// Once the sample is removed from the store, its text in the pane is logged as user text and the
// pane's remembered name is cleared.
void HistoryLogTest::deletedSampleIsUserText()
{
    Fixture fixture;
    fixture.putSample(QStringLiteral("memo"), "A known writer's text.", Pane::Lower);
    QCOMPARE(fixture.store().remove(QStringLiteral("memo")), std::nullopt);
    fixture.record(50);
    QCOMPARE(fixture.lastLabels(), user + QStringLiteral("<->") + user);
    QCOMPARE(fixture.library().remembered().name(Pane::Lower), QString());
}

// The sample folder is gone, and a file of the same name blocks recreating it. Exactly one message
// names the folder, and the log is not created.
void HistoryLogTest::missingSampleFolderWritesNoLine()
{
    Fixture fixture;
    fixture.putSample(QStringLiteral("memo"), "A known writer's text.", Pane::Upper);
    // The folder is gone and a file stands in its way.
    QVERIFY(QDir(fixture.store().folderPath()).removeRecursively());
    fixture.folder().writeFile(SampleStore::folderName(), "in the way");

    fixture.record(50);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text,
        QStringLiteral("Cannot create ") + QDir::toNativeSeparators(fixture.store().folderPath()));
    QVERIFY(!QFile::exists(fixture.history.filePath()));
}

// A directory at the log's path makes writing fail with one error message naming that path. The
// pane text and the remembered sample name stay as they were.
void HistoryLogTest::logThatCannotBeWrittenIsReported()
{
    Fixture fixture;
    fixture.putSample(QStringLiteral("memo"), "A known writer's text.", Pane::Upper);
    QVERIFY(QDir().mkpath(fixture.history.filePath()));
    fixture.record(50);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Error);
    QVERIFY2(MessageBox::shown().first().text.contains(QDir::toNativeSeparators(fixture.history.filePath())),
        qPrintable(MessageBox::shown().first().text));
    QCOMPARE(fixture.paneText(Pane::Upper), QStringLiteral("A known writer's text."));
    QCOMPARE(fixture.library().remembered().name(Pane::Upper), QStringLiteral("memo"));
}

// At exactly midnight the stamp has the date and no time: " 12 May 2010 12%".
void HistoryLogTest::lineAtMidnightHasTheDateOnly()
{
    Fixture fixture;
    fixture.history.setClock([] { return QDateTime(QDate(2010, 5, 12), QTime(0, 0, 0)); });
    fixture.record(12);
    QCOMPARE(fixture.lines(), QList<QByteArray>{(user + QStringLiteral("<->") + user + " 12 May 2010 12%\r").toUtf8()});
}

// The Hist setting decides logging. Missing or empty means on and is written back as "1". "0" or
// any other value means off and is kept as stored.
void HistoryLogTest::historySwitch_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("hist");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QString>("histAfter");

    QTest::newRow("missing: written as 1 and logged") << false << "" << true << "1";
    QTest::newRow("empty: written as 1 and logged") << true << "" << true << "1";
    QTest::newRow("0: not logged") << true << "0" << false << "0";
    QTest::newRow("anything else: not logged") << true << "yes" << false << "yes";
}

void HistoryLogTest::historySwitch()
{
    QFETCH(bool, stored);
    QFETCH(QString, hist);
    QFETCH(bool, logged);
    QFETCH(QString, histAfter);

    Fixture fixture;
    fixture.putSample(QStringLiteral("memo"), "memo text", Pane::Upper);
    // The sample's text is replaced. A logged comparison therefore clears the remembered name,
    // while an unlogged one keeps "memo".
    fixture.setPaneText(Pane::Upper, QStringLiteral("changed"));
    // Set after the window started, which writes the default itself.
    fixture.settings().setText(Setting::Hist, stored ? hist : QString());
    fixture.record(50);
    QCOMPARE(fixture.lines().size(), logged ? 1 : 0);
    QCOMPARE(fixture.settings().text(Setting::Hist), histAfter);
    // Unlogged comparisons leave the remembered names alone.
    QCOMPARE(fixture.library().remembered().name(Pane::Upper), logged ? QString() : QStringLiteral("memo"));
}

QTEST_MAIN(HistoryLogTest)
#include "HistoryLog_test.moc"
