// The whole road from a sample to a history line, as a user walks it: save a pane as a sample, put
// it into the other pane through the Samples window, compare, and prune the log in the History
// window reached from the Settings window.
#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/MessageBox.h"
#include "history/HistoryDialog.h"
#include "history/HistoryFile.h"
#include "history/HistoryList.h"
#include "history/HistoryLog.h"
#include "samples/SamplesDialog.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SampleFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace quendry;
using quendry::test::child;
using quendry::test::GuiTestFolder;
using quendry::test::ModalDriver;
using quendry::test::SampleFixture;

namespace {

// Upper bound for one analysis run in milliseconds. A run still going after a minute stops the
// test run.
constexpr int runTimeoutMs = 60000;

// The program as it starts.
struct Program : SampleFixture {
    HistoryLog& history = SampleFixture::history();

    // Built with the dictionary present and started at once. A failed start stops the run.
    Program()
        : SampleFixture(GuiTestFolder::Dictionary::Present)
    {
        if (!application().start())
            qFatal("the program did not start");
    }

    // The ModalDriver is set up before the trigger. When the dialog named saveSampleDialog opens,
    // it types the name and presses OK. ran confirms that the dialog actually appeared.
    void saveUpperPaneAsSample(const QString& name)
    {
        QAction* saveSample = child<QAction>(*child<QWidget>(window(), "upperToolbar"), "saveSampleAction");
        ModalDriver driver(QStringLiteral("saveSampleDialog"), [&](QWidget* dialog) {
            QTest::keyClicks(child<QLineEdit>(*dialog, "nameEdit"), name);
            QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
        });
        saveSample->trigger();
        QVERIFY(driver.ran());
    }

    void putSampleIntoLowerPane(const QString& name)
    {
        ModalDriver driver(QStringLiteral("samplesDialog"), [&](QWidget* dialog) {
            auto* list = child<QListWidget>(*dialog, "sampleList");
            // findItems matches the exact name. value(0) yields a null item when the sample is not
            // listed.
            list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
            child<QAction>(*dialog, "pasteLowerAction")->trigger();
        });
        QTest::mouseClick(child<QPushButton>(window(), "samplesButton"), Qt::LeftButton);
        QVERIFY(driver.ran());
    }

    // Presses "Analyze" and waits for the run to end; the percentage shown.
    int compare()
    {
        // qWait(0) processes pending events once before polling isRunning. The gauge value
        // returned is the percentage the log line should end with.
        QTest::mouseClick(child<QPushButton>(window(), "analyzeButton"), Qt::LeftButton);
        QTest::qWait(0);
        if (!QTest::qWaitFor([this] { return !window().analysisRun().isRunning(); }, runTimeoutMs))
            qFatal("the comparison did not end");
        return child<ResultGauge>(window(), "resultGauge")->value();
    }

    // Reads through HistoryFile, so lines come back as raw bytes without their endings.
    QList<QByteArray> logLines() const { return HistoryFile(history.filePath()).read().lines; }
};

} // namespace

class SampleToHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init() { MessageBox::clearShown(); }
    void sampleIsLoggedByNameAndTheLineCanBeDeleted();
    void historySwitchedOffKeepsTheRememberedName();
};

void SampleToHistoryTest::sampleIsLoggedByNameAndTheLineCanBeDeleted()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());

    program.saveUpperPaneAsSample(QStringLiteral("known writer"));
    QCOMPARE(MessageBox::shown().value(0).text, QStringLiteral("Sample saved successfully."));
    program.putSampleIntoLowerPane(QStringLiteral("known writer"));
    QCOMPARE(program.paneText(Pane::Lower), program.paneText(Pane::Upper));

    // The upper pane was typed in, the lower one holds the sample.
    const int first = program.compare();
    QCOMPARE(program.logLines().size(), 1);
    // decode turns the raw UTF-8 line into text for the prefix and suffix checks.
    const QString named = HistoryFile::decode(program.logLines().at(0));
    QVERIFY2(named.startsWith(QStringLiteral("\"USER TEXT\"<->\"known writer\" ")), qPrintable(named));
    QVERIFY2(named.endsWith(QLatin1Char(' ') + QString::number(first) + QLatin1Char('%')), qPrintable(named));

    // A letter typed into the lower pane: from now on it is user text.
    QTextEdit& lower = program.editor(Pane::Lower);
    lower.moveCursor(QTextCursor::End);
    QTest::keyClicks(&lower, QStringLiteral(" Yes."));
    const int second = program.compare();
    QCOMPARE(program.logLines().size(), 2);
    const QString unnamed = HistoryFile::decode(program.logLines().at(1));
    QVERIFY2(unnamed.startsWith(QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" ")), qPrintable(unnamed));
    QVERIFY2(unnamed.endsWith(QLatin1Char(' ') + QString::number(second) + QLatin1Char('%')), qPrintable(unnamed));

    // Settings, "History", right-click the sample's line and "Delete".
    QStringList listed;
    // Both drivers are set up before Settings is pressed. The settings driver presses History,
    // which opens the dialog the history driver handles, and then exits. Right-clicking the centre
    // of the first item selects the named line for Delete. The remaining items are collected
    // before the dialog closes.
    ModalDriver history(QStringLiteral("historyDialog"), [&](QWidget* window) {
        auto* dialog = qobject_cast<HistoryDialog*>(window);
        HistoryList& list = dialog->list();
        const QPoint line = list.visualItemRect(list.item(0)).center();
        QTest::mousePress(list.viewport(), Qt::RightButton, {}, line);
        QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, line);
        dialog->deleteAction().trigger();
        for (int i = 0; i < list.count(); ++i)
            listed.append(list.item(i)->text());
        QTest::mouseClick(child<QPushButton>(*dialog, "exitButton"), Qt::LeftButton);
    });
    ModalDriver settings(QStringLiteral("settingsDialog"), [&](QWidget* window) {
        QTest::mouseClick(child<QPushButton>(*window, "historyButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*window, "exitButton"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(program.window(), "settingsButton"), Qt::LeftButton);
    QVERIFY(settings.ran());
    QVERIFY(history.ran());

    // Only the second, unnamed line remains, both in the dialog's list and in the file.
    QCOMPARE(listed, QStringList{unnamed});
    QCOMPARE(program.logLines(), QList<QByteArray>{unnamed.toUtf8()});
    QCOMPARE(HistoryFile(program.history.filePath()).read().lines.size(), 1);
}

// With Hist set to "0", typing in the lower pane and comparing writes no line. The pane keeps its
// remembered sample name, unlike the logged case above, where typing cleared it.
void SampleToHistoryTest::historySwitchedOffKeepsTheRememberedName()
{
    Program program;
    program.setPaneText(Pane::Upper, test::englishText1());
    program.setPaneText(Pane::Lower, test::englishText2());
    program.saveUpperPaneAsSample(QStringLiteral("known writer"));
    program.putSampleIntoLowerPane(QStringLiteral("known writer"));
    program.settings().setText(Setting::Hist, QStringLiteral("0"));
    QTest::keyClicks(&program.editor(Pane::Lower), QStringLiteral("Well. "));

    program.compare();
    QVERIFY(program.logLines().isEmpty());
    QCOMPARE(program.library().remembered().name(Pane::Lower), QStringLiteral("known writer"));
}

QTEST_MAIN(SampleToHistoryTest)
#include "SampleToHistory_test.moc"
