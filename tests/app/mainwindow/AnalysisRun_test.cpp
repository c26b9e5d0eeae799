/*
 * Drives the main window through the Analyze button against the real engine and checks what each
 * run leaves behind: message boxes, the result and progress strips, the gauge, the status
 * picture's frames and the comparisonFinished signal. Each test builds its own Fixture, which
 * records emitted percents and shown frames from construction on, so those lists hold only that
 * test's runs. A run ends asynchronously, so tests poll running() with QTRY_VERIFY_WITH_TIMEOUT
 * before checking anything it produces. init clears MessageBox's record of shown boxes, so a count
 * of 1 means one box in this test.
 */
#include "analysis/run/Analyzer.h"
#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/StatusPicture.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/documents/PaneText.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/MessageBox.h"
#include "files/NumberText.h"
#include "tests/support/Child.h"
#include "tests/support/GuiTestFolder.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace quendry;
using quendry::test::GuiTestFolder;

namespace {

// Upper bound on one run; the QTRY waits poll until it passes and then fail the test if the run is
// still going.
constexpr int runTimeoutMs = 60000;

// A main window over a temporary folder, with the finished comparisons and the status picture's
// frames written down.
struct Fixture {
    // Declared before window so the folder is built first and, by reverse member order, destroyed
    // after the window that uses its settings, folder and analyzer.
    GuiTestFolder folder;
    std::unique_ptr<MainWindow> window;
    // One entry per comparisonFinished emission; a refused run adds nothing, so its size counts
    // completed runs.
    QList<int> percents;
    // Every frame number frameShown reports, in order; one full run gives 1 to 5 for the start
    // animation and 5 back to 1 for the end.
    QList<int> frames;

    Fixture()
    {
        window = std::make_unique<MainWindow>(folder.settings(), folder.folder(), folder.analyzer());
        // Connected before show() so no emission from the first run can be missed.
        QObject::connect(
            window.get(), &MainWindow::comparisonFinished, [this](int percent) { percents.append(percent); });
        // Looked up after the window exists, since child<T> searches the window's object tree by
        // name.
        QObject::connect(child<StatusPicture>("statusPicture"), &StatusPicture::frameShown,
            [this](int frame) { frames.append(frame); });
        window->show();
    }

    template <typename T> T* child(const char* name) const { return test::child<T>(*window, name); }

    void setTexts(const QString& upper, const QString& lower)
    {
        window->pane(Pane::Upper).editor()->setPlainText(upper);
        window->pane(Pane::Lower).editor()->setPlainText(lower);
    }

    // Clicks the button rather than calling MainWindow::analyze, so the button's enabled state is
    // part of what is tested.
    void analyze() { QTest::mouseClick(child<QPushButton>("analyzeButton"), Qt::LeftButton); }
    bool running() const { return window->analysisRun().isRunning(); }
    // isHidden reports whether the strip itself was hidden, independent of whether its ancestors
    // are visible.
    bool resultShown() const { return !child<QWidget>("resultStrip")->isHidden(); }
    bool progressShown() const { return !child<QWidget>("progressStrip")->isHidden(); }
    ResultGauge* gauge() const { return child<ResultGauge>("resultGauge"); }
};

// The percentage the engine gives for the two pane texts, read the way the window reads them.
int enginePercent(const Fixture& fixture)
{
    // Builds the expected percent independently: the same paneEngineText conversion the window
    // applies, and an Analyzer with the Dct.txt dictionary from the test folder.
    const std::string first = paneEngineText(*fixture.window->pane(Pane::Upper).document());
    const std::string second = paneEngineText(*fixture.window->pane(Pane::Lower).document());
    const Dictionary dictionary
        = Dictionary::fromFile(fixture.folder.folder().fileSystemPath(QStringLiteral("Dct.txt")));
    const ComparisonOutcome outcome = Analyzer().compare(first, second, dictionary);
    // A refusal here means the fixture texts are unusable, so qFatal aborts the whole test program
    // instead of comparing against nothing.
    if (const auto* refusal = std::get_if<Refusal>(&outcome))
        qFatal("the engine refused the texts: %s", std::string(refusal->message()).c_str());
    return std::get<Comparison>(outcome).percent;
}

} // namespace

class AnalysisRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init() { MessageBox::clearShown(); }
    void refusals_data();
    void refusals();
    void completedRunShowsTheEnginePercent();
    void resultShowsTheEstimateAndTheReasonsUntilAPaneChanges();
    void refusalAfterAResultHidesIt();
    void secondAnalyzeWhileRunningIsIgnored();
    void progressBarCountsCrLfAsTwo();
    void closingWaitsForTheRun();
};

void AnalysisRunTest::refusals_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("message");

    const QString english = test::englishText1();
    // Used where a pane must hold enough words but too few English ones.
    const QString notEnglish = QStringLiteral("Zxqv brrtk plonq vvhrz qqmt xyzzq kwrrp tzztl frumbq glorpt.");
    // With both panes empty only the first text is reported, so the first pane is checked before
    // the second.
    QTest::newRow("two empty panes") << ""
                                     << ""
                                     << "The first text is too small to be analyzed.";
    // Five words are too few even beside a valid English second text.
    QTest::newRow("five words") << "One two three four five." << english
                                << "The first text is too small to be analyzed.";
    QTest::newRow("empty second pane") << english << ""
                                       << "The second text is too small to be analyzed.";
    QTest::newRow("first text not English")
        << notEnglish << english << "Too few English words for analysis in the first text.";
    QTest::newRow("second text not English")
        << english << notEnglish << "Too few English words for analysis in the second text.";
}

void AnalysisRunTest::refusals()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, message);

    Fixture fixture;
    fixture.setTexts(upper, lower);
    fixture.analyze();
    // These hold right after the click, before any event processing, so the run, the progress
    // strip and the disabled button start synchronously.
    QVERIFY(fixture.running());
    QVERIFY(fixture.progressShown());
    QVERIFY(!fixture.child<QPushButton>("analyzeButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);

    // Exactly one box per refused run; the title is the program name.
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, message);
    QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Quendry"));
    QVERIFY(!fixture.progressShown());
    // The progress bar is reset to 0 after a refusal, not left where the run stopped.
    QCOMPARE(fixture.child<QProgressBar>("progressBar")->value(), 0);
    QVERIFY(!fixture.resultShown());
    // A refusal emits no comparisonFinished.
    QVERIFY(fixture.percents.isEmpty());
    // The start animation played before the message, the end animation after it.
    QCOMPARE(fixture.frames, (QList<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
    QVERIFY(fixture.child<QPushButton>("analyzeButton")->isEnabled());
    // The panes' documents still hold the texts as entered after a refusal.
    QCOMPARE(fixture.window->pane(Pane::Upper).document()->toPlainText(), upper);
    QCOMPARE(fixture.window->pane(Pane::Lower).document()->toPlainText(), lower);
}

void AnalysisRunTest::completedRunShowsTheEnginePercent()
{
    Fixture fixture;
    // Typographic quotes and line breaks go through the same conversion as in quendry-cli.
    fixture.setTexts(
        test::englishText1() + QStringLiteral(" \u201cReally?\u201d I\u2019d say so."), test::englishText2());
    // Computed before the click from the same documents, so any difference comes from the window's
    // path, not the texts.
    const int expected = enginePercent(fixture);
    fixture.analyze();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);

    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(fixture.resultShown());
    QVERIFY(!fixture.progressShown());
    QCOMPARE(fixture.gauge()->value(), expected);
    // The gauge text is the value followed by a percent sign, e.g. 42 gives "42%".
    QCOMPARE(fixture.gauge()->text(), QString::number(expected) + QLatin1Char('%'));
    QVERIFY(!fixture.gauge()->toolTip().isEmpty());
    QCOMPARE(fixture.percents, QList<int>{expected});
    QCOMPARE(fixture.frames, (QList<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
}

// Beside the gauge, without hovering: the same-writer estimate and the reasons with their points;
// a change to either pane marks the result out of date and takes "Save report..." away.
void AnalysisRunTest::resultShowsTheEstimateAndTheReasonsUntilAPaneChanges()
{
    Fixture fixture;
    fixture.setTexts(test::englishText1(), test::englishText2());
    fixture.analyze();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);
    auto* details = fixture.child<ResultDetails>("resultDetails");
    auto* saveReport = fixture.child<QPushButton>("saveReportButton");
    QVERIFY(details->isVisible());
    const QString shown = details->toPlainText();
    // The test letters are short: the estimate says so rather than guess.
    QVERIFY2(shown.startsWith(QStringLiteral("Same-writer estimate: cannot tell, the shorter text has ")),
        qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Reasons for the percentage, with their points:")), qPrintable(shown));
    // explain() over the last comparison's terms gives the reasons the details pane lists; the
    // first reason's points, formatted by formatPoints, must appear in the shown text.
    const std::vector<ExplanationLine> reasons = explain(fixture.window->analysisRun().lastComparison()->terms);
    QVERIFY(!reasons.empty());
    QVERIFY2(shown.contains(QString::fromStdString(formatPoints(reasons.front().points))), qPrintable(shown));
    QVERIFY(!details->isStale());
    QVERIFY(saveReport->isEnabled());

    // Typing into the lower pane is enough to mark the details stale and disable "Save report...".
    QTest::keyClicks(fixture.window->pane(Pane::Lower).editor(), QStringLiteral(" more"));
    QVERIFY(details->isStale());
    QVERIFY(details->toPlainText().startsWith(ResultDetails::staleText()));
    QVERIFY(!saveReport->isEnabled());

    // A new completed run clears the stale mark and re-enables the save button.
    fixture.analyze();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);
    QVERIFY(!details->isStale());
    QVERIFY(saveReport->isEnabled());
}

void AnalysisRunTest::refusalAfterAResultHidesIt()
{
    Fixture fixture;
    fixture.setTexts(test::englishText1(), test::englishText2());
    fixture.analyze();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);
    QVERIFY(fixture.resultShown());

    // Emptying the lower pane makes the second run a refusal that names the second text.
    fixture.window->pane(Pane::Lower).clearText();
    fixture.analyze();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, QStringLiteral("The second text is too small to be analyzed."));
    QVERIFY(!fixture.resultShown());
    // Still 1: the first run's percent stays recorded, and the refused run adds none.
    QCOMPARE(fixture.percents.size(), 1);
}

void AnalysisRunTest::secondAnalyzeWhileRunningIsIgnored()
{
    Fixture fixture;
    fixture.setTexts(test::englishText1(), test::englishText2());
    fixture.analyze();
    // The run has started, so both following analyze() calls arrive while it is in progress.
    QVERIFY(fixture.running());
    fixture.window->analyze();
    // Once more while the animation runs.
    QTRY_VERIFY(!fixture.frames.isEmpty());
    fixture.window->analyze();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);
    // One run's animation, played once: a second run would have started it again.
    QTRY_COMPARE(fixture.frames, (QList<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
    QVERIFY(!fixture.running());
    // Only one comparisonFinished: neither extra call started a run.
    QCOMPARE(fixture.percents.size(), 1);
}

void AnalysisRunTest::progressBarCountsCrLfAsTwo()
{
    Fixture fixture;
    // 5 characters and a line break, then 1 character beyond ASCII, and the 11 steps.
    fixture.setTexts(QStringLiteral("ab\ncd"), QStringLiteral("\u00e9"));
    fixture.analyze();
    auto* bar = fixture.child<QProgressBar>("progressBar");
    // The maximum counts each pane's characters plus 11 steps: "ab\ncd" is 4 letters and a line
    // break counted as CR and LF, giving 6; "é" counts as 1 character, not as its two UTF-8 bytes;
    // 6 + 1 + 11 = 18.
    QCOMPARE(bar->maximum(), 6 + 1 + 11);
    QCOMPARE(bar->minimum(), 0);
    // Checked right after the click, before the run has advanced the bar.
    QCOMPARE(bar->value(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.running(), runTimeoutMs);
}

void AnalysisRunTest::closingWaitsForTheRun()
{
    Fixture fixture;
    fixture.setTexts(test::englishText1(), test::englishText2());
    fixture.analyze();
    // close() returns false while a run is in progress, and the window stays shown.
    QVERIFY(!fixture.window->close());
    QVERIFY(fixture.window->isVisible());
    // Top.txt is not yet written while the close is deferred.
    QVERIFY(!fixture.folder.exists(QStringLiteral("Top.txt")));
    // Once the run ends the window closes on its own, with no second close() call.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.window->isVisible(), runTimeoutMs);
    QVERIFY(!fixture.running());
    QCOMPARE(fixture.percents.size(), 1);
    // After the deferred close both pane files exist in the folder.
    QVERIFY(fixture.folder.exists(QStringLiteral("Top.txt")));
    QVERIFY(fixture.folder.exists(QStringLiteral("Bottom.txt")));
}

QTEST_MAIN(AnalysisRunTest)
#include "AnalysisRun_test.moc"
