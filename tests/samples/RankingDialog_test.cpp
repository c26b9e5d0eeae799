// "Rank against samples" as a user meets it: the percentages it lists are those "Analyze" gives
// for the same pair, a double-click compares the chosen sample in the lower pane and logs it by
// name, and the ranking itself logs nothing.
#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "history/HistoryFile.h"
#include "history/HistoryLog.h"
#include "samples/RankingDialog.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SampleFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>

using namespace quendry;
using quendry::test::child;
using quendry::test::GuiTestFolder;
using quendry::test::ModalDriver;
using quendry::test::SampleFixture;

namespace {

// Upper bound, one minute, on every wait for a ranking or a comparison to end. Passing it stops
// the whole run through qFatal instead of failing a single check.
constexpr int runTimeoutMs = 60000;

// A started main window with the dictionary present and englishText1 in the upper pane. It has
// four samples: one in RTF, two with the same plain text under names that sort apart, and one too
// short to analyze, which the ranking refuses.
struct Program : SampleFixture {
    // The fixture's history log, kept so that logLines can find its file after each comparison.
    HistoryLog& history = SampleFixture::history();

    Program()
        : SampleFixture(GuiTestFolder::Dictionary::Present)
    {
        // A program that did not start would make every later check meaningless, so the run stops
        // here.
        if (!application().start())
            qFatal("the program did not start");
        setPaneText(Pane::Upper, test::englishText1());
        writeSampleFile(QStringLiteral("rich.tqd"),
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 We stayed at home for most of the afternoon because the rain "
            "would not stop.\\par My brother read a book about ships while I wrote letters to our friends in the "
            "city.\\par}");
        writeSampleFile(QStringLiteral("plain.tqd"), test::englishText2().toUtf8());
        // The same bytes as plain.tqd, so both get the same percentage and their order shows the
        // tie-break by name.
        writeSampleFile(QStringLiteral("Also plain.tqd"), test::englishText2().toUtf8());
        // Too short for analysis, so it ranks last with an empty percentage and a refusal text.
        writeSampleFile(QStringLiteral("tiny.tqd"), "Too short.");
    }

    // Opens the ranking, lets it finish, runs the action on it; the action must close it.
    void rank(const std::function<void(RankingDialog&)>& action)
    {
        // Set up before the click on rankButton. The callback gets the rankingDialog window and
        // waits until isRanking turns false, so the rows the action reads are final.
        ModalDriver driver(QStringLiteral("rankingDialog"), [&](QWidget* window) {
            auto* dialog = qobject_cast<RankingDialog*>(window);
            if (!QTest::qWaitFor([dialog] { return !dialog->isRanking(); }, runTimeoutMs))
                qFatal("the ranking did not end");
            action(*dialog);
        });
        QTest::mouseClick(child<QPushButton>(window(), "rankButton"), Qt::LeftButton);
        // Fails the test if no rankingDialog appeared for the driver to act on.
        QVERIFY(driver.ran());
    }

    // Runs Analyze on whatever the two panes hold and returns the gauge's integer value once the
    // run is over. Each call adds one history line, as percentagesAreThoseOfAnalyze counts.
    int compare()
    {
        QTest::mouseClick(child<QPushButton>(window(), "analyzeButton"), Qt::LeftButton);
        waitForComparison();
        return child<ResultGauge>(window(), "resultGauge")->value();
    }
    void waitForComparison()
    {
        // Lets pending events run first, so the poll below does not see the idle state left over
        // from before the run that the click started.
        QTest::qWait(0);
        if (!QTest::qWaitFor([this] { return !window().analysisRun().isRunning(); }, runTimeoutMs))
            qFatal("the comparison did not end");
    }

    // Reads the history file back from disk on every call, so a count covers everything written so
    // far.
    QList<QByteArray> logLines() const { return HistoryFile(history.filePath()).read().lines; }
};

// One table row as text: the sample name from column 0, its percentage from column 1 and its
// refusal from column 3. Column 2 is not read.
struct Row {
    QString sample;
    QString percent;
    QString refusal;
};

// Copies every row in the table's current order, so after a sort the result follows that sort.
QList<Row> rows(RankingDialog& dialog)
{
    auto* table = child<QTableWidget>(dialog, "rankingTable");
    QList<Row> result;
    for (int row = 0; row < table->rowCount(); ++row)
        result.append({table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 3)->text()});
    return result;
}

} // namespace

class RankingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    // Empties the record of shown message boxes so each test sees only its own.
    void init() { MessageBox::clearShown(); }
    void percentagesAreThoseOfAnalyze();
    void doubleClickComparesTheSampleInTheLowerPane();
    void emptyLibrary();
    void cancelKeepsWhatWasCompared();
    void tableAsCsv();
    void enterChoosesTheRowAndTabReachesEveryControl();
    void copiedRowsAreTabSeparatedWithTheirRank();
    void aRowChosenInPiecesIsComparedInPieces();
    void piecesSettingComesBack();
    void namesTheRankedText_data();
    void namesTheRankedText();
    void csvNameGetsItsExtension();
};

void RankingDialogTest::percentagesAreThoseOfAnalyze()
{
    Program program;
    QList<Row> ranked;
    program.rank([&](RankingDialog& dialog) {
        ranked = rows(dialog);
        dialog.reject();
    });
    // Four rows, one per sample file, with names shown without the .tqd extension.
    QCOMPARE(ranked.size(), 4);
    // Highest first, equal percentages by name, the refused sample last.
    QCOMPARE(ranked[3].sample, QStringLiteral("tiny"));
    QCOMPARE(ranked[3].percent, QString());
    QCOMPARE(ranked[3].refusal, QStringLiteral("The second text is too small to be analyzed."));
    QStringList order;
    for (const Row& row : ranked)
        order.append(row.sample);
    // plain and Also plain share their text and so their percentage. Capital A sorts before p, so
    // Also plain must sit directly before plain.
    QVERIFY2(order.indexOf(QStringLiteral("Also plain")) + 1 == order.indexOf(QStringLiteral("plain")),
        qPrintable(order.join(',')));
    // Ranking on its own writes nothing to the history.
    QVERIFY(program.logLines().isEmpty());

    // Only the three ranked rows are checked, since tiny has no percentage. Each sample is loaded
    // into the lower pane and analyzed, and its listed text must equal the gauge value with a
    // percent sign: a gauge of 57 must match 57%.
    for (const Row& row : ranked.mid(0, 3)) {
        QVERIFY(program.library().putIntoPane(row.sample, Pane::Lower, &program.window()));
        const int analyzed = program.compare();
        QCOMPARE(row.percent, QString::number(analyzed) + QLatin1Char('%'));
    }
    // One history line for each Analyze run above.
    QCOMPARE(program.logLines().size(), 3);
}

void RankingDialogTest::doubleClickComparesTheSampleInTheLowerPane()
{
    Program program;
    QString chosen;
    QString percent;
    program.rank([&](RankingDialog& dialog) {
        auto* table = child<QTableWidget>(dialog, "rankingTable");
        // Row 0 holds the highest percentage. Its name and percentage are kept to check against
        // what the main window shows after the choice.
        chosen = table->item(0, 0)->text();
        percent = table->item(0, 1)->text();
        const QRect cell = table->visualItemRect(table->item(0, 0));
        // A single click selects the cell first, then a double-click on the same point chooses it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // Choosing closes the dialog. If it is still shown, it is rejected here so the modal click
        // can return before the test fails.
        if (dialog.isVisible()) {
            dialog.reject();
            QFAIL("a double-click did not choose the sample");
        }
    });
    // The comparison runs after the dialog closes, so the test waits for it before reading the
    // panes.
    program.waitForComparison();
    QCOMPARE(program.paneText(Pane::Lower).trimmed(), program.sampleText(chosen).trimmed());
    QCOMPARE(QString::number(child<ResultGauge>(program.window(), "resultGauge")->value()) + QLatin1Char('%'), percent);
    QCOMPARE(program.logLines().size(), 1);
    const QString line = HistoryFile::decode(program.logLines().at(0));
    // The logged pair names the typed upper text as USER TEXT and the lower text by its quoted
    // sample name, followed by a space.
    QVERIFY2(line.startsWith(QStringLiteral("\"USER TEXT\"<->\"") + chosen + QStringLiteral("\" ")), qPrintable(line));
}

void RankingDialogTest::emptyLibrary()
{
    // A fixture with no sample files written. Rank then shows exactly one message box, the
    // library's empty-library text.
    SampleFixture fixture(GuiTestFolder::Dictionary::Present);
    MessageBox::setTestMode(true);
    QTest::mouseClick(child<QPushButton>(fixture.window(), "rankButton"), Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().at(0).text, SampleLibrary::emptyLibraryMessage());
}

void RankingDialogTest::cancelKeepsWhatWasCompared()
{
    Program program;
    QString longText;
    // Forty copies of englishText2 per sample make each of the 300 comparisons long, so Cancel
    // arrives before the ranking can end.
    for (int i = 0; i < 40; ++i)
        longText += test::englishText2() + QLatin1Char('\n');
    for (int i = 0; i < 300; ++i)
        program.writeSampleFile(QStringLiteral("many %1.tqd").arg(i, 3, 10, QLatin1Char('0')), longText.toUtf8());
    ModalDriver driver(QStringLiteral("rankingDialog"), [&](QWidget* window) {
        auto* dialog = qobject_cast<RankingDialog*>(window);
        // Cancel is clicked at once, without first waiting for the ranking as rank() does.
        QTest::mouseClick(child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isRanking(); }, runTimeoutMs));
        // The 300 added samples plus the four from Program make 304. Fewer rows shows that the
        // cancel stopped the ranking early.
        QVERIFY(rows(*dialog).size() < 304);
        QVERIFY2(child<QLabel>(*dialog, "rankingStatus")->text().startsWith(QStringLiteral("Cancelled")),
            qPrintable(child<QLabel>(*dialog, "rankingStatus")->text()));
        // The main window's progress strip is hidden again once the ranking has stopped.
        QVERIFY(!child<QWidget>(program.window(), "progressStrip")->isVisible());
        dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>(program.window(), "rankButton"), Qt::LeftButton);
    QVERIFY(driver.ran());
}

void RankingDialogTest::tableAsCsv()
{
    Program program;
    // A name with a comma and quotes tests CSV quoting: the field is wrapped in quotes and each
    // inner quote is doubled.
    program.writeSampleFile(QStringLiteral("comma, \"quoted\".tqd"), test::englishText2().toUtf8());
    QString csv;
    QByteArray saved;
    program.rank([&](RankingDialog& dialog) {
        csv = dialog.csvText();
        const QString path = program.folder().filePath(QStringLiteral("ranking.csv"));
        // saveCsv gives a false result when the write succeeded. The file must then hold exactly
        // the UTF-8 bytes of csvText.
        QVERIFY(!dialog.saveCsv(path));
        saved = program.folder().readFile(QStringLiteral("ranking.csv"));
        // Sorting by sample name is the user's choice.
        child<QTableWidget>(dialog, "rankingTable")->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(rows(dialog).at(0).sample, QStringLiteral("Also plain"));
        dialog.reject();
    });
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header plus one line for each of the five samples.
    QCOMPARE(lines.size(), 6);
    // The columns of the command-line tool's ranking.
    QCOMPARE(lines[0], QStringLiteral("rank,name,percent,estimate,refusal"));
    // The first data line carries rank 1.
    QVERIFY2(lines[1].startsWith(QStringLiteral("1,")), qPrintable(csv));
    QVERIFY2(csv.contains(QStringLiteral(",\"comma, \"\"quoted\"\"\",")), qPrintable(csv));
    // The refused sample's line has empty rank, percent and estimate fields.
    QCOMPARE(lines[5], QStringLiteral(",tiny,,,The second text is too small to be analyzed."));
    QCOMPARE(saved, csv.toUtf8());
}

void RankingDialogTest::enterChoosesTheRowAndTabReachesEveryControl()
{
    Program program;
    QString chosen;
    program.rank([&](RankingDialog& dialog) {
        // Tab must reach each listed object name, and checkReachedAndNamed returns a non-empty
        // problem text for any that do not pass.
        const QString problem = test::checkReachedAndNamed(test::walkWithTab(dialog),
            {"piecesCheck", "pieceWordsBox", "rankAgainButton", "rankingTable", "copyButton", "saveCsvButton",
                "closeButton"});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        auto* table = child<QTableWidget>(dialog, "rankingTable");
        table->setFocus();
        // Row 1 is used rather than row 0, so the test shows that Enter takes the current row, not
        // simply the top one.
        table->setCurrentCell(1, 0);
        chosen = table->item(1, 0)->text();
        QTest::keyClick(table, Qt::Key_Return);
        if (dialog.isVisible()) {
            dialog.reject();
            QFAIL("Enter did not choose the sample");
        }
    });
    program.waitForComparison();
    QCOMPARE(program.paneText(Pane::Lower).trimmed(), program.sampleText(chosen).trimmed());
    // Exactly one comparison, for the chosen row, reaches the history.
    QCOMPARE(program.logLines().size(), 1);
}

void RankingDialogTest::copiedRowsAreTabSeparatedWithTheirRank()
{
    Program program;
    QList<Row> shown;
    program.rank([&](RankingDialog& dialog) {
        shown = rows(dialog);
        QTest::mouseClick(child<QPushButton>(dialog, "copyButton"), Qt::LeftButton);
        dialog.reject();
    });
    // A header line plus one line for each of the four samples.
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Rank\tSample\tPercentage\tRefusal"));
    for (int i = 0; i < 4; ++i) {
        // Ranked samples by their place, the refused one with none; the cells as the table shows them.
        const QString rank = shown[i].percent.isEmpty() ? QString() : QString::number(i + 1);
        // For the second row, i is 1, so its rank is 2. The refused tiny row has an empty
        // percentage and therefore an empty rank cell.
        QCOMPARE(lines[i + 1],
            QStringList({rank, shown[i].sample, shown[i].percent, shown[i].refusal}).join(QLatin1Char('\t')));
    }
}

// A row of a ranking in pieces, chosen: the window compares the texts in the same pieces, shows the
// row's median and says so; the history logs what the window shows; the next "Analyze" compares
// the whole texts again.
void RankingDialogTest::aRowChosenInPiecesIsComparedInPieces()
{
    Program program;
    QString percent;
    program.rank([&](RankingDialog& dialog) {
        // Pieces of about 40 words are set, then rank() runs the ranking again so the table
        // reflects them.
        child<QCheckBox>(dialog, "piecesCheck")->setChecked(true);
        child<QSpinBox>(dialog, "pieceWordsBox")->setValue(40);
        dialog.rank();
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isRanking(); }, runTimeoutMs));
        auto* table = child<QTableWidget>(dialog, "rankingTable");
        // The top row's percentage in pieces, in the form of the example below: median first, then
        // its range.
        percent = table->item(0, 1)->text();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Return);
    });
    program.waitForComparison();
    // "62.5% (40% to 85%)": the median, then the lowest and highest pair.
    QVERIFY2(percent.contains(QLatin1Char('(')), qPrintable(percent));
    // The text before the first space, which is 62.5% in the example.
    const QString median = percent.left(percent.indexOf(QLatin1Char(' ')));
    const QString shown = child<QTextBrowser>(program.window(), "resultDetails")->toPlainText();
    QVERIFY2(shown.startsWith(QStringLiteral("Compared in pieces of about 40 words: ")), qPrintable(shown));
    // Either wording passes: several piece pairs with a range, or a single pair stated alone.
    QVERIFY2(shown.contains(QStringLiteral(" piece pairs is ") + median + QStringLiteral(" (lowest "))
            || shown.contains(QStringLiteral("one piece pair, ") + median + QLatin1Char('.')),
        qPrintable(shown + " / " + percent));
    QVERIFY2(shown.contains(QStringLiteral("\"Analyze\" compares the whole texts.")), qPrintable(shown));
    const int gauge = child<ResultGauge>(program.window(), "resultGauge")->value();
    // The gauge rounds the median up: 62.5% loses its percent sign to give 62.5, and ceil makes
    // that 63.
    QCOMPARE(gauge, static_cast<int>(std::ceil(median.chopped(1).toDouble())));
    QCOMPARE(program.logLines().size(), 1);
    // The logged line holds the gauge's integer, for example 63%, and not the median.
    QVERIFY2(program.logLines().front().contains(' ' + QByteArray::number(gauge) + '%'), program.logLines().front().constData());

    // A plain Analyze afterwards compares the whole texts, so the details no longer mention
    // pieces.
    program.compare();
    const QString whole = child<QTextBrowser>(program.window(), "resultDetails")->toPlainText();
    QVERIFY2(!whole.contains(QStringLiteral("pieces")), qPrintable(whole));
}

void RankingDialogTest::piecesSettingComesBack()
{
    Program program;
    program.rank([&](RankingDialog& dialog) {
        // The first opening shows the defaults: pieces off and defaultPieceWords.
        QVERIFY(!child<QCheckBox>(dialog, "piecesCheck")->isChecked());
        QCOMPARE(child<QSpinBox>(dialog, "pieceWordsBox")->value(), RankingDialog::defaultPieceWords);
        child<QCheckBox>(dialog, "piecesCheck")->setChecked(true);
        child<QSpinBox>(dialog, "pieceWordsBox")->setValue(40);
        dialog.rank();
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isRanking(); }, runTimeoutMs));
        dialog.reject();
    });
    // A second opening in the same program brings back the pieces setting and the 40 words chosen
    // in the first.
    program.rank([&](RankingDialog& dialog) {
        QVERIFY(child<QCheckBox>(dialog, "piecesCheck")->isChecked());
        QCOMPARE(child<QSpinBox>(dialog, "pieceWordsBox")->value(), 40);
        // Opened in pieces, it ranked in pieces: a percentage shows its range.
        QVERIFY2(rows(dialog).at(0).percent.contains(QStringLiteral(" to ")), qPrintable(rows(dialog).at(0).percent));
        dialog.reject();
    });
}

void RankingDialogTest::namesTheRankedText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("named");
    // In the typed row, the upper pane keeps the text Program set, so the label says it was typed
    // or pasted.
    QTest::newRow("typed") << "typed"
                           << "Ranked: the text typed or pasted into the upper pane.";
    QTest::newRow("a sample") << "sample"
                              << "Ranked: \"plain\", the text in the upper pane.";
    QTest::newRow("an opened file") << "file"
                                    << "Ranked: \"letter.txt\", the text in the upper pane.";
}

void RankingDialogTest::namesTheRankedText()
{
    QFETCH(QString, source);
    QFETCH(QString, named);
    Program program;
    if (source == QLatin1String("sample")) {
        // Loads the sample plain into the upper pane, so the label names that sample.
        QVERIFY(program.library().putIntoPane(QStringLiteral("plain"), Pane::Upper, &program.window()));
    } else if (source == QLatin1String("file")) {
        program.folder().writeFile(QStringLiteral("letter.txt"), test::englishText1().toUtf8());
        // Opening letter.txt from the test folder puts the file's name in the label.
        QVERIFY(program.window().pane(Pane::Upper).openFile(program.folder().filePath(QStringLiteral("letter.txt"))));
    }
    program.rank([&](RankingDialog& dialog) {
        QCOMPARE(child<QLabel>(dialog, "questionedLabel")->text(), named);
        dialog.reject();
    });
}

void RankingDialogTest::csvNameGetsItsExtension()
{
    Program program;
    // File dialogs return the answer given to setNextAnswer instead of asking.
    FileDialogs::setTestMode(true);
    program.rank([&](RankingDialog& dialog) {
        // The chosen path has no extension.
        FileDialogs::setNextAnswer(program.folder().filePath(QStringLiteral("ranking_emma")));
        QTest::mouseClick(child<QPushButton>(dialog, "saveCsvButton"), Qt::LeftButton);
        // The written file gets .csv added and holds csvText's UTF-8 bytes. No file exists under
        // the bare name.
        QCOMPARE(program.folder().readFile(QStringLiteral("ranking_emma.csv")), dialog.csvText().toUtf8());
        QVERIFY(!program.folder().exists(QStringLiteral("ranking_emma")));
        dialog.reject();
    });
    // The next chooser of a ranking starts in that folder.
    QCOMPARE(QDir(FileDialogs::startFolder(FileDialogs::Kind::Ranking)),
        QDir(QFileInfo(program.folder().filePath(QStringLiteral("x"))).absolutePath()));
}

QTEST_MAIN(RankingDialogTest)
#include "RankingDialog_test.moc"
