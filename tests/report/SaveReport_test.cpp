// "Save report..." as a user meets it: the button follows the gauge, the report describes what the
// window compared, and every way the save can end (written, cancelled, failed) is visible.
#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/documents/PaneText.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "report/ComparisonReport.h"
#include "report/ReportSaver.h"
#include "tests/support/SampleFixture.h"
#include "tests/support/SmallDisk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace quendry;
using quendry::test::child;
using quendry::test::GuiTestFolder;
using quendry::test::SampleFixture;

namespace {

// The longest wait for a run to end. Reaching it aborts with qFatal, so later checks never read a
// stale gauge.
constexpr int runTimeoutMs = 60000;

// Both moments are in UTC. The report clock returns Program::now, so each report's made line can
// be predicted.
const QDateTime firstDate(QDate(2026, 5, 4), QTime(8, 15), QTimeZone::utc());
const QDateTime secondDate(QDate(2026, 5, 9), QTime(21, 40), QTimeZone::utc());

// Starts the program over a test folder that holds a dictionary. The clock lambda holds this and
// reads now each time it is called, so a test can change now between two saves.
struct Program : SampleFixture {
    Program()
        : SampleFixture(GuiTestFolder::Dictionary::Present)
    {
        if (!application().start())
            qFatal("the program did not start");
        application().reports().setClock([this] { return now; });
    }

    QPushButton* saveButton() { return child<QPushButton>(window(), "saveReportButton"); }

    // Presses "Analyze" and waits for the run to end; the percentage shown.
    int compare()
    {
        // qWaitFor processes events while it waits, which lets the run finish. The gauge value
        // returned is what the report must show.
        QTest::mouseClick(child<QPushButton>(window(), "analyzeButton"), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return !window().analysisRun().isRunning(); }, runTimeoutMs))
            qFatal("the comparison did not end");
        return child<ResultGauge>(window(), "resultGauge")->value();
    }

    // Presses "Save report..." with the chooser answering path (empty: cancelled).
    void saveReport(const QString& path)
    {
        // With no answer queued, the chooser in test mode ends as cancelled, which
        // cancellingWritesNothing relies on.
        if (!path.isEmpty())
            FileDialogs::setNextAnswer(path);
        QTest::mouseClick(saveButton(), Qt::LeftButton);
    }

    QDateTime now = firstDate;
};

// A file that is missing or cannot be opened reads as empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SaveReportTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps real file choosers from opening. It is set here and again in init before
    // each test.
    void initTestCase()
    {
        test::prepareGuiTests();
        FileDialogs::setTestMode(true);
    }
    // Clears the recorded messages, so counts such as shown().size() == 1 see only the current
    // test's boxes.
    void init()
    {
        MessageBox::clearShown();
        FileDialogs::setTestMode(true);
    }

    void buttonFollowsTheGauge();
    void savesWhatTheWindowCompared_data();
    void savesWhatTheWindowCompared();
    void aPaneNamesItsSampleOnlyWhileUnchanged();
    void reportNamesTheComparedTextsByTheirHashes();
    void aComparisonInPiecesIsReportedAsOne();
    void sameTextsGiveTheSameReportButTheDate();
    void cancellingWritesNothing();
    void aFailedSaveIsShown();
    void anAddedSuffixAsksBeforeReplacing();
    void fullDiskOrLinkKeepsWhatWasThere_data();
    void fullDiskOrLinkKeepsWhatWasThere();
};

void SaveReportTest::buttonFollowsTheGauge()
{
    Program program;
    // The button is disabled before any comparison has been made.
    QVERIFY(!program.saveButton()->isEnabled());

    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    program.compare();
    QVERIFY(program.saveButton()->isEnabled());

    // A refused comparison shows no result, so there is nothing to report.
    program.setPaneText(Pane::Lower, QStringLiteral("Too short."));
    program.compare();
    QVERIFY(!program.saveButton()->isEnabled());
    QCOMPARE(MessageBox::shown().size(), 1);
}

void SaveReportTest::savesWhatTheWindowCompared_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("pdf");

    // Pairs the chooser's answer with the file actually written. .html and .htm are kept as HTML.
    // Without a suffix, .pdf is added. Any other suffix stays and .pdf follows it, so report.txt
    // becomes report.txt.pdf.
    QTest::newRow("web page") << "report.html"
                              << "report.html" << false;
    QTest::newRow("web page, short suffix") << "report.htm"
                                            << "report.htm" << false;
    QTest::newRow("PDF") << "report.pdf"
                         << "report.pdf" << true;
    QTest::newRow("no suffix: PDF") << "report"
                                    << "report.pdf" << true;
    QTest::newRow("another suffix: PDF added") << "report.txt"
                                               << "report.txt.pdf" << true;
}

void SaveReportTest::savesWhatTheWindowCompared()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(bool, pdf);

    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    const int percent = program.compare();

    QTemporaryDir out;
    program.saveReport(out.filePath(answer));
    // value(0) gives a default Shown when the list is empty, so the failure text is built safely
    // either way.
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::shown().value(0).text));
    const QByteArray bytes = readFile(out.filePath(written));
    // PDF rows check only the file header. The content is checked in the HTML rows.
    if (pdf) {
        QVERIFY(bytes.startsWith("%PDF-"));
        return;
    }
    const QString html = QString::fromUtf8(bytes);
    // The page must show the gauge's percentage, the upper text's first eight words with an
    // ellipsis, and the clock's firstDate in UTC.
    QVERIFY(html.contains(QStringLiteral(">%1%<").arg(percent)));
    QVERIFY(html.contains(QStringLiteral("\u201CI went down to the harbour this morning \u2026\u201D")));
    QVERIFY(html.contains(QStringLiteral("Made on 2026-05-04 at 08:15")));
    QVERIFY(html.contains(QStringLiteral("What the percentage means")));
}

void SaveReportTest::aPaneNamesItsSampleOnlyWhileUnchanged()
{
    Program program;
    program.writeSampleFile(QStringLiteral("Harbour.tqd"), test::englishText1().toUtf8());
    // A sample loaded into a pane is labelled by its sample name in the report.
    QVERIFY(program.library().putIntoPane(QStringLiteral("Harbour"), Pane::Upper, &program.window()));
    program.setPaneText(Pane::Lower, test::englishText2());
    program.compare();

    QTemporaryDir out;
    program.saveReport(out.filePath(QStringLiteral("named.html")));
    QVERIFY(QString::fromUtf8(readFile(out.filePath(QStringLiteral("named.html"))))
                .contains(QStringLiteral("<td>Sample \u201CHarbour\u201D</td>")));

    // Appending text makes the pane differ from the sample. After a new comparison, the label
    // falls back to the text's opening words.
    program.editor(Pane::Upper).moveCursor(QTextCursor::End);
    program.editor(Pane::Upper).insertPlainText(QStringLiteral(" And then it rained."));
    program.compare();
    program.saveReport(out.filePath(QStringLiteral("edited.html")));
    const QString edited = QString::fromUtf8(readFile(out.filePath(QStringLiteral("edited.html"))));
    QVERIFY(!edited.contains(QStringLiteral("Harbour\u201D")));
    QVERIFY(edited.contains(QStringLiteral("\u201CI went down to the harbour")));
}

// Anyone can check afterwards exactly what was compared: the report gives the SHA-256 of each text
// as the engine read it, and of the dictionary, beside both numbers.
void SaveReportTest::reportNamesTheComparedTextsByTheirHashes()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    // The lower text ends with a non-ASCII character. The hash and size checked come from
    // paneEngineText's bytes, so the report must describe what the engine read, not the pane's
    // UTF-8.
    program.setPaneText(Pane::Lower, test::englishText2() + QStringLiteral("\ncaf\u00E9"));
    program.compare();
    const auto report = program.application().reports().report();
    QVERIFY(report.has_value());
    const QString html = report->html();
    for (const Pane pane : {Pane::Upper, Pane::Lower}) {
        const std::string compared = paneEngineText(*program.window().pane(pane).document());
        const QString hash = ComparisonReport::sha256(QByteArray::fromStdString(compared));
        QVERIFY2(html.contains(hash), qPrintable(hash));
        // The size cell is the byte length of that engine text.
        QVERIFY(html.contains(QStringLiteral(">%1</td>").arg(compared.size())));
    }
    // The dictionary's hash, as a tool outside the program computes it.
    const QByteArray dictionary = readFile(program.folder().filePath(QStringLiteral("Dct.txt")));
    QVERIFY(!dictionary.isEmpty());
    QVERIFY(
        html.contains(QString::fromLatin1(QCryptographicHash::hash(dictionary, QCryptographicHash::Sha256).toHex())));
    QVERIFY(html.contains(QStringLiteral("Same-writer estimate: cannot tell")));
    QVERIFY(html.contains(QStringLiteral("%1%").arg(program.window().analysisRun().lastComparison()->percent)));
}

// Compared in pieces, as a ranking in pieces compares a chosen sample: the report gives the
// percentage the window shows and says it is of pieces, while the texts are counted whole.
void SaveReportTest::aComparisonInPiecesIsReportedAsOne()
{
    Program program;
    // Each pane holds both texts, in opposite orders.
    program.setPaneText(Pane::Upper, test::englishText1() + QLatin1Char('\n') + test::englishText2());
    program.setPaneText(Pane::Lower, test::englishText2() + QLatin1Char('\n') + test::englishText1());
    // The run is started directly and waited for here, since compare() would start a whole
    // comparison instead of one in pieces.
    program.window().analyzeInPieces(20);
    QVERIFY(QTest::qWaitFor([&program] { return !program.window().analysisRun().isRunning(); }, runTimeoutMs));
    const int shown = child<ResultGauge>(program.window(), "resultGauge")->value();
    const QString html = program.application().reports().report()->html();
    QVERIFY2(html.contains(QStringLiteral("<p class=\"percent\">%1%</p>").arg(shown)), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("Compared in pieces of about 20 words: ")), qPrintable(html));

    // A whole comparison, run after the pieces report was taken. Its word counts must already
    // appear in that report, and the new report no longer mentions pieces.
    program.compare();
    const Comparison& whole = *program.window().analysisRun().lastComparison();
    for (const int words : {whole.first.characters.wordCount, whole.second.characters.wordCount})
        QVERIFY2(html.contains(QStringLiteral("<td align=\"right\">%1</td>").arg(words)), qPrintable(html));
    QVERIFY(!program.application().reports().report()->html().contains(QStringLiteral("pieces")));
}

void SaveReportTest::sameTextsGiveTheSameReportButTheDate()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    QTemporaryDir out;

    program.compare();
    program.saveReport(out.filePath(QStringLiteral("first.html")));
    const QString firstMade = program.application().reports().report()->madeLine();
    // Only the clock changes between the two saves. The files must then match once each made line
    // is replaced.
    program.now = secondDate;
    program.compare();
    program.saveReport(out.filePath(QStringLiteral("second.html")));
    const QString secondMade = program.application().reports().report()->madeLine();

    QString first = QString::fromUtf8(readFile(out.filePath(QStringLiteral("first.html"))));
    QString second = QString::fromUtf8(readFile(out.filePath(QStringLiteral("second.html"))));
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    first.replace(firstMade.toHtmlEscaped(), QStringLiteral("DATE"));
    second.replace(secondMade.toHtmlEscaped(), QStringLiteral("DATE"));
    QCOMPARE(first, second);
}

void SaveReportTest::cancellingWritesNothing()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    program.compare();
    // An empty answer cancels: the chooser is asked exactly once, no message appears and nothing
    // is written.
    program.saveReport(QString());
    QCOMPARE(FileDialogs::askedCount(), 1);
    QVERIFY(MessageBox::shown().isEmpty());
}

void SaveReportTest::aFailedSaveIsShown()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    program.compare();

    QTemporaryDir out;
    // The folder does not exist, so the save fails. Exactly one error box appears, naming the path
    // with native separators.
    const QString path = out.filePath(QStringLiteral("no such folder/report.pdf"));
    program.saveReport(path);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Error);
    QVERIFY(MessageBox::shown()[0].text.contains(QDir::toNativeSeparators(path)));
}

void SaveReportTest::anAddedSuffixAsksBeforeReplacing()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    program.compare();

    QTemporaryDir out;
    QFile existing(out.filePath(QStringLiteral("report.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    MessageBox::setNextAnswer(MessageBox::Button::No);
    // The answer has no suffix, so .pdf is added. That file already exists, so one question is
    // asked before anything is replaced. No keeps the old bytes, and Yes replaces them with a PDF.
    program.saveReport(out.filePath(QStringLiteral("report")));
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Question);
    QCOMPARE(readFile(out.filePath(QStringLiteral("report.pdf"))), QByteArray("kept"));

    MessageBox::setNextAnswer(MessageBox::Button::Yes);
    program.saveReport(out.filePath(QStringLiteral("report")));
    QVERIFY(readFile(out.filePath(QStringLiteral("report.pdf"))).startsWith("%PDF-"));
}

void SaveReportTest::fullDiskOrLinkKeepsWhatWasThere_data()
{
    // The full-disk rows cover both formats; the link row covers HTML only.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fullDisk"); // otherwise the report's name is a link to a file elsewhere
    QTest::newRow("HTML on a full disk") << QStringLiteral("report.html") << true;
    QTest::newRow("PDF on a full disk") << QStringLiteral("report.pdf") << true;
    QTest::newRow("HTML over a link") << QStringLiteral("report.html") << false;
}

void SaveReportTest::fullDiskOrLinkKeepsWhatWasThere()
{
    QFETCH(QString, fileName);
    QFETCH(bool, fullDisk);
    test::SmallDisk disk;
    if (fullDisk)
        QUENDRY_REQUIRE_SMALL_DISK(disk);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    // On a full disk the old file sits at the path itself. For the link row, the path is a
    // symbolic link to a file in another folder.
    const QString path = (fullDisk ? disk.path() : folder.path()) + QLatin1Char('/') + fileName;
    const QString target = elsewhere.filePath(QStringLiteral("kept"));
    QFile existing(fullDisk ? path : target);
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("kept") == 4);
    existing.close();
    if (!fullDisk)
        QVERIFY(QFile::link(target, path));

    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    program.compare();
    // The disk is filled only after the comparison, just before the save.
    if (fullDisk)
        disk.fill();
    program.saveReport(path);

    // Collects error boxes only, so boxes of other kinds do not count.
    const QList<MessageBox::Shown> errors = [] {
        QList<MessageBox::Shown> found;
        for (const MessageBox::Shown& shown : MessageBox::shown()) {
            if (shown.kind == MessageBox::Kind::Error)
                found.append(shown);
        }
        return found;
    }();
    if (fullDisk) {
        // On a full disk, exactly one error must carry the system's "No space left on device"
        // text. The old file must keep its four bytes.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(
            errors.first().text.contains(QStringLiteral("No space left on device")), qPrintable(errors.first().text));
        QCOMPARE(readFile(path), QByteArray("kept"));
        // The disk must hold only the file itself, so a failed save leaves no partial file beside
        // it.
        QCOMPARE(disk.entries(), QStringList{fileName});
    } else {
        QVERIFY(errors.isEmpty());
        // Over a link, the save must replace the link itself with a regular HTML file. The file
        // the link pointed to must keep its old bytes.
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(readFile(path).contains("<html"));
        QCOMPARE(readFile(target), QByteArray("kept"));
    }
}

// Creates the Qt application object the window needs and runs each private slot in order.
QTEST_MAIN(SaveReportTest)
#include "SaveReport_test.moc"
