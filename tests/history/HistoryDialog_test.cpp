/*
 * Drives a real History window in a Qt test over a log file in the sample fixture's folder. Each
 * test writes the log's bytes, opens the window, and acts through its list, its Delete action,
 * mouse and keys, or the Settings window. It then compares the bytes on disk, the lines shown, and
 * the messages MessageBox recorded. init clears those messages, so each test sees only its own.
 * Modal windows opened by a click are handled by a ModalDriver made before the click, which runs
 * an action in the window and closes it.
 */
#include "app/settings/SettingsDialog.h"
#include "desktop/shell/MessageBox.h"
#include "history/HistoryDialog.h"
#include "history/HistoryList.h"
#include "history/HistoryLog.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SampleFixture.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <sys/stat.h>

using namespace quendry;
using quendry::test::child;
using quendry::test::ModalDriver;
using quendry::test::SampleFixture;

namespace {

// The lines end in CRLF. The third has no time of day and holds a byte that is not UTF-8, which
// opensWithTheLogsLines expects to be shown as "café".
const QByteArray threeLines = "\"USER TEXT\"<->\"USER TEXT\" 1 May 2010 10:00:00 10%\r\n"
                              "\"memo\"<->\"USER TEXT\" 2 May 2010 11:00:00 20%\r\n"
                              "\"USER TEXT\"<->\"caf\xe9\" 3 May 2010 30%\r\n";

struct Fixture : SampleFixture {
    HistoryLog& history = SampleFixture::history();

    // Writes the raw bytes under the log's own file name in the fixture's folder.
    void writeLog(const QByteArray& bytes) { folder().writeFile(HistoryLog::fileName(), bytes); }
    // Opens the Settings window from the main window and runs the action in it; the action's
    // window is closed afterwards.
    bool inSettingsWindow(const std::function<void(QWidget*)>& action)
    {
        // The driver is made before the click so that it is waiting when the window named
        // settingsDialog appears. ran() then tells whether it ever did appear.
        ModalDriver driver(QStringLiteral("settingsDialog"), [&](QWidget* dialog) {
            action(dialog);
            dialog->close();
        });
        QTest::mouseClick(child<QPushButton>(window(), "settingsButton"), Qt::LeftButton);
        return driver.ran();
    }
    QByteArray log() const
    {
        QFile file(history.filePath());
        // "<missing>" keeps a log that does not exist apart from an empty one, which clearHistory
        // needs.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    std::unique_ptr<HistoryDialog> open()
    {
        // Each window reads the log from the file's path; it is shown so that its size and place
        // are set as a user would see them.
        auto dialog = std::make_unique<HistoryDialog>(HistoryFile(history.filePath()), settings());
        dialog->show();
        return dialog;
    }
};

QStringList shownLines(HistoryDialog& dialog)
{
    QStringList lines;
    for (int i = 0; i < dialog.list().count(); ++i)
        lines.append(dialog.list().item(i)->text());
    return lines;
}

int selectedRow(HistoryDialog& dialog)
{
    const auto selected = dialog.list().selectedItems();
    // -1 stands for no line selected.
    return selected.isEmpty() ? -1 : dialog.list().row(selected.first());
}

// The bytes of the given lines of threeLines, each with its line end.
QByteArray linesOf(std::initializer_list<int> rows)
{
    // Splitting on '\n' leaves each line's '\r' in place, so adding '\n' restores the CRLF. The
    // empty piece after the last line end is never asked for.
    const QList<QByteArray> all = threeLines.split('\n');
    QByteArray bytes;
    for (const int row : rows)
        bytes += all.at(row) + '\n';
    return bytes;
}

} // namespace

class HistoryDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init() { MessageBox::clearShown(); }
    void opensWithTheLogsLines();
    void missingLogGivesAnEmptyList();
    void deleteRewritesTheLog_data();
    void deleteRewritesTheLog();
    void deletingTheOnlyLineEmptiesTheLog();
    void deleteOnAnEmptyListDoesNothing();
    void rightButtonSelectsTheLineUnderThePointer();
    void deleteThatCannotWriteKeepsTheLine();
    void deleteKeepsLinesAppendedMeanwhile();
    void hugeLogOpensAtOnceAndSaysItShowsPart();
    void logThatIsAPipeIsNotOpened();
    void placementComesBack();
    void opensWideEnoughForItsLines();
    void tabReachesAndNamesEveryControl();
    void settingsWindowOpensTheHistory();
    void clearHistory_data();
    void clearHistory();
    void clearHistoryFailureIsReported();
};

void HistoryDialogTest::opensWithTheLogsLines()
{
    Fixture fixture;
    // Opening shows the lines without their line ends, selects none, and leaves the log's bytes as
    // they were.
    fixture.writeLog(threeLines);
    const auto dialog = fixture.open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("History"));
    QCOMPARE(shownLines(*dialog),
        (QStringList{QStringLiteral("\"USER TEXT\"<->\"USER TEXT\" 1 May 2010 10:00:00 10%"),
            QStringLiteral("\"memo\"<->\"USER TEXT\" 2 May 2010 11:00:00 20%"),
            QStringLiteral("\"USER TEXT\"<->\"café\" 3 May 2010 30%")}));
    QCOMPARE(selectedRow(*dialog), -1);
    QCOMPARE(fixture.log(), threeLines);
}

void HistoryDialogTest::missingLogGivesAnEmptyList()
{
    Fixture fixture;
    const auto dialog = fixture.open();
    QCOMPARE(dialog->list().count(), 0);
    QVERIFY(MessageBox::shown().isEmpty());
}

void HistoryDialogTest::deleteRewritesTheLog_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("first") << 0 << linesOf({1, 2});
    QTest::newRow("middle") << 1 << linesOf({0, 2});
    QTest::newRow("last") << 2 << linesOf({0, 1});
    QTest::newRow("none selected") << -1 << threeLines;
}

void HistoryDialogTest::deleteRewritesTheLog()
{
    QFETCH(int, selected);
    QFETCH(QByteArray, left);
    Fixture fixture;
    fixture.writeLog(threeLines);
    const auto dialog = fixture.open();
    // With -1 no line is selected, and the Delete action must leave the log alone.
    if (selected >= 0)
        dialog->list().setCurrentRow(selected);
    dialog->deleteAction().trigger();

    QCOMPARE(fixture.log(), left);
    // After every case, including the one with no selection, the first line is selected, and the
    // log holds as many lines as the list shows.
    QCOMPARE(dialog->list().count(), selected >= 0 ? 2 : 3);
    QCOMPARE(selectedRow(*dialog), 0);
    QCOMPARE(HistoryFile(fixture.history.filePath()).read().lines.size(), dialog->list().count());
}

void HistoryDialogTest::deletingTheOnlyLineEmptiesTheLog()
{
    Fixture fixture;
    fixture.writeLog("\"USER TEXT\"<->\"USER TEXT\" 1 May 2010 10:00:00 10%\r\n");
    const auto dialog = fixture.open();
    dialog->list().setCurrentRow(0);
    dialog->deleteAction().trigger();
    QCOMPARE(dialog->list().count(), 0);
    // Deleting the last line left leaves an empty log, not a missing one.
    QCOMPARE(fixture.log(), QByteArray());
}

void HistoryDialogTest::deleteOnAnEmptyListDoesNothing()
{
    Fixture fixture;
    const auto dialog = fixture.open();
    dialog->deleteAction().trigger();
    // With nothing to delete, no log file is made and no message is shown.
    QVERIFY(!QFile::exists(fixture.history.filePath()));
    QVERIFY(MessageBox::shown().isEmpty());
}

void HistoryDialogTest::rightButtonSelectsTheLineUnderThePointer()
{
    Fixture fixture;
    fixture.writeLog(threeLines);
    const auto dialog = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    HistoryList& list = dialog->list();
    // The press and release go to the list's viewport, at the centre of the second line.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, second);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, second);
    QCOMPARE(selectedRow(*dialog), 1);

    const QPoint belowLast = list.visualItemRect(list.item(2)).bottomLeft() + QPoint(5, 20);
    // The point lies below the last line, where there is no item.
    QVERIFY(!list.itemAt(belowLast));
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, belowLast);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, belowLast);
    QCOMPARE(selectedRow(*dialog), 1);

    dialog->deleteAction().trigger();
    QCOMPARE(fixture.log(), linesOf({0, 2}));
}

void HistoryDialogTest::deleteThatCannotWriteKeepsTheLine()
{
    Fixture fixture;
    fixture.writeLog(threeLines);
    const auto dialog = fixture.open();
    // The log turns into a folder behind the window's back, so it cannot be replaced.
    QVERIFY(QFile::remove(fixture.history.filePath()));
    // A folder takes the log's path, so the rewrite after Delete fails.
    QVERIFY(QDir().mkpath(fixture.history.filePath()));
    dialog->list().setCurrentRow(1);
    dialog->deleteAction().trigger();

    // The failure is reported once as an error, and the list keeps all three lines, the one that
    // was to be deleted among them.
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Error);
    QCOMPARE(dialog->list().count(), 3);
    QCOMPARE(dialog->list().item(1)->text(), QStringLiteral("\"memo\"<->\"USER TEXT\" 2 May 2010 11:00:00 20%"));
}

void HistoryDialogTest::placementComesBack()
{
    Fixture fixture;
    {
        const auto dialog = fixture.open();
        // The default width is raised as far as the title needs.
        QVERIFY(dialog->width() >= 200);
        // The default size is 200 by 300. The width may be raised so that the title fits in bold
        // with 120 pixels to spare.
        QCOMPARE(dialog->height(), 300);
        QFont titleFont = dialog->font();
        titleFont.setBold(true);
        QVERIFY(dialog->width() >= QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + 120);
        // The stored width stays 200 even when the window opens wider.
        QCOMPARE(fixture.settings().text(Setting::HistoryWidth), QStringLiteral("200"));
        QCOMPARE(fixture.settings().text(Setting::HistoryHeight), QStringLiteral("300"));
        QCOMPARE(dialog->minimumSize(), QSize(200, 300));
        // Without a stored position the window is centred on the screen.
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Centred to within 2 pixels, which allows for rounding of the centre point.
        QVERIFY((QRect(dialog->pos(), dialog->size()).center() - centre).manhattanLength() <= 2);
        dialog->resize(260, 340);
        dialog->move(40, 50);
        // The window stores its place when it is closed with Exit; the values are checked after it
        // is destroyed at the closing brace.
        QTest::mouseClick(child<QPushButton>(*dialog, "exitButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(fixture.settings().text(Setting::HistoryLeft), QStringLiteral("40"));
    QCOMPARE(fixture.settings().text(Setting::HistoryTop), QStringLiteral("50"));
    const auto again = fixture.open();
    // A window opened again takes the stored position and size.
    QCOMPARE(again->pos(), QPoint(40, 50));
    QCOMPARE(again->size(), QSize(260, 340));
}

void HistoryDialogTest::opensWideEnoughForItsLines()
{
    Fixture fixture;
    fixture.writeLog(threeLines + "\"a sample with a rather long name\"<->\"USER TEXT\" 12 May 2010 14:03:27 87%\r\n");
    const auto dialog = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QListWidget& list = dialog->list();
    // Every line, the long one too, fits in the list's viewport without being cut.
    for (int i = 0; i < list.count(); ++i) {
        const int needed = list.fontMetrics().horizontalAdvance(list.item(i)->text());
        QVERIFY2(needed <= list.viewport()->width(), qPrintable(list.item(i)->text()));
    }
    // Still centred, and the stored width is not changed by opening.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((QRect(dialog->pos(), dialog->size()).center() - centre).manhattanLength() <= 2);
    QCOMPARE(fixture.settings().text(Setting::HistoryWidth), QStringLiteral("200"));
}

void HistoryDialogTest::tabReachesAndNamesEveryControl()
{
    Fixture fixture;
    fixture.writeLog(threeLines);
    const auto dialog = fixture.open();
    // Tab must reach both the list and the Exit button, and each must carry a name.
    const QString problem = test::checkReachedAndNamed(test::walkWithTab(*dialog), {"historyList", "exitButton"});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The Delete key on a line deletes it, as the menu's "Delete" does.
    dialog->list().setFocus();
    dialog->list().setCurrentRow(1);
    QTest::keyClick(&dialog->list(), Qt::Key_Delete);
    QCOMPARE(fixture.log(), linesOf({0, 2}));
}

void HistoryDialogTest::settingsWindowOpensTheHistory()
{
    Fixture fixture;
    fixture.writeLog(threeLines);
    int lines = -1;
    QWidget* historyParent = nullptr;
    bool historyRan = false;
    QVERIFY(fixture.inSettingsWindow([&](QWidget* settings) {
        // A second driver runs inside the Settings window's action and catches the History window
        // opened from there.
        ModalDriver driver(QStringLiteral("historyDialog"), [&](QWidget* window) {
            lines = qobject_cast<HistoryDialog*>(window)->list().count();
            historyParent = window->parentWidget();
            window->close();
        });
        QTest::mouseClick(child<QPushButton>(*settings, "historyButton"), Qt::LeftButton);
        historyRan = driver.ran();
        // The History window's parent is the Settings window that opened it.
        QCOMPARE(historyParent, settings);
    }));
    QVERIFY(historyRan);
    QCOMPARE(lines, 3);
}
void HistoryDialogTest::deleteKeepsLinesAppendedMeanwhile()
{
    Fixture fixture;
    fixture.writeLog(threeLines);
    const auto dialog = fixture.open();
    // Another copy of the program, or a comparison, adds a line while the window is open.
    const QString added = QStringLiteral("\"USER TEXT\"<->\"memo\" 4 May 2010 40%");
    // The line is appended through a separate HistoryFile while the window is open.
    QCOMPARE(HistoryFile(fixture.history.filePath()).append(added), std::nullopt);

    dialog->list().setCurrentRow(1);
    dialog->deleteAction().trigger();

    // The delete keeps the appended line and removes only the selected one. The appended line ends
    // in CRLF like the others.
    QCOMPARE(fixture.log(), linesOf({0, 2}) + added.toUtf8() + "\r\n");
    // The list shows the log as it is now.
    QCOMPARE(shownLines(*dialog).size(), 3);
    // After the delete the list is reloaded from the log, so the appended line is shown last.
    QCOMPARE(shownLines(*dialog).last(), added);
    QVERIFY(MessageBox::shown().isEmpty());
}

void HistoryDialogTest::hugeLogOpensAtOnceAndSaysItShowsPart()
{
    Fixture fixture;
    // 100 MB of lines, each naming its number.
    const QString path = fixture.history.filePath();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray chunk;
        int number = 0;
        // The log is written in chunks of 20000 numbered lines until it reaches 100 MB, so no two
        // lines are alike.
        while (file.size() < 100 * 1024 * 1024) {
            chunk.clear();
            for (int i = 0; i < 20000; ++i)
                chunk += "\"USER TEXT\"<->\"USER TEXT\" 1 May 2010 10:00:00 " + QByteArray::number(number++) + "%\r\n";
            QCOMPARE(file.write(chunk), chunk.size());
        }
    }
    const qint64 size = QFileInfo(path).size();

    QElapsedTimer timer;
    timer.start();
    const auto dialog = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const qint64 elapsed = timer.elapsed();
    qInfo("A %lld MB log opened in %lld ms.", size / (1024 * 1024), elapsed);
    // Opening must take less than a second even though the log is 100 MB.
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));

    // The list shows only maxShownLines lines, and the visible note names that number.
    QCOMPARE(dialog->list().count(), HistoryFile::maxShownLines);
    const QLabel* note = child<QLabel>(*dialog, "partNote");
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QString::number(HistoryFile::maxShownLines)));

    // Deleting the last line takes exactly that line out of the whole log.
    const QString last = dialog->list().item(dialog->list().count() - 1)->text();
    dialog->list().setCurrentRow(dialog->list().count() - 1);
    dialog->deleteAction().trigger();
    QVERIFY(MessageBox::shown().isEmpty());
    // The log shrinks by exactly the deleted line's UTF-8 bytes plus its two line-end bytes, so
    // nothing else in the 100 MB changed.
    QCOMPARE(QFileInfo(path).size(), size - last.toUtf8().size() - 2);
    QVERIFY(dialog->list().item(dialog->list().count() - 1)->text() != last);
}

void HistoryDialogTest::logThatIsAPipeIsNotOpened()
{
    Fixture fixture;
    // A FIFO takes the log's place; opening it for reading could wait for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(fixture.history.filePath()).constData(), 0644), 0);
    const auto dialog = fixture.open();
    QCOMPARE(dialog->list().count(), 0);
    QCOMPARE(MessageBox::shown().size(), 1);
    // The window stays empty and gives one message saying the log is not a regular file.
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("not a regular file")));
}

void HistoryDialogTest::clearHistory_data()
{
    QTest::addColumn<bool>("logExists");
    QTest::newRow("with lines") << true;
    QTest::newRow("no log yet") << false;
}

void HistoryDialogTest::clearHistory()
{
    QFETCH(bool, logExists);
    Fixture fixture;
    // The "no log yet" row starts with no log file at all.
    if (logExists)
        fixture.writeLog(threeLines);
    bool stayedOpen = false;
    QVERIFY(fixture.inSettingsWindow([&](QWidget* settings) {
        QTest::mouseClick(child<QPushButton>(*settings, "clearHistoryButton"), Qt::LeftButton);
        stayedOpen = settings->isVisible();
    }));
    // In both rows, clearing leaves an existing empty log, shows no message, and keeps the
    // Settings window open.
    QVERIFY(QFile::exists(fixture.history.filePath()));
    QCOMPARE(fixture.log(), QByteArray());
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(stayedOpen);
}

void HistoryDialogTest::clearHistoryFailureIsReported()
{
    Fixture fixture;
    // A folder in the log's place cannot be replaced by a file.
    QVERIFY(QDir().mkpath(fixture.history.filePath()));
    QVERIFY(fixture.inSettingsWindow([](QWidget* settings) {
        QTest::mouseClick(child<QPushButton>(*settings, "clearHistoryButton"), Qt::LeftButton);
    }));
    QCOMPARE(MessageBox::shown().size(), 1);
    // The one message shown names the log file.
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("history.qdm")));
}

QTEST_MAIN(HistoryDialogTest)
#include "HistoryDialog_test.moc"
