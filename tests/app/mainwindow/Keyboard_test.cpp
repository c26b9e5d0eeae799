// The main window with the keyboard alone and as a screen reader sees it: Tab leaves the panes and
// visits every control in the order of the layout, the commands have keys, "Analyze" keeps the
// focus, and the panes, the result and the progress bar have names.
#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "tests/support/Child.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/GuiTestFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace quendry;
using quendry::test::child;
using quendry::test::GuiTestFolder;

// Lets Pane be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(quendry::Pane)

namespace {

// Same bound on one run as the analysis tests; waitForRun aborts the program past it.
constexpr int runTimeoutMs = 60000;

struct Window {
    GuiTestFolder folder;
    // Built from folder, so folder must stay declared first and thus be constructed first.
    MainWindow window{folder.settings(), folder.folder(), folder.analyzer()};

    Window()
    {
        window.show();
        window.activateWindow();
        // Keys sent with QTest and focusWidget() only work on the active window, so the fixture
        // aborts rather than let every check fail.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }
    QTextEdit& editor(Pane which) { return *window.pane(which).editor(); }
    void setTexts(const QString& upper, const QString& lower)
    {
        editor(Pane::Upper).setPlainText(upper);
        editor(Pane::Lower).setPlainText(lower);
    }
    void waitForRun()
    {
        // Lets pending events be handled before polling, so a run started by a key or click is
        // under way when isRunning() is first read.
        QTest::qWait(0);
        // Returns at once when no run was started; past the timeout qFatal ends the whole test
        // program.
        if (!QTest::qWaitFor([this] { return !window.analysisRun().isRunning(); }, runTimeoutMs))
            qFatal("the comparison did not end");
    }
    // The application-wide focus widget, which may lie outside the pane under test.
    QWidget* focus() const { return QApplication::focusWidget(); }
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init()
    {
        MessageBox::clearShown();
        FileDialogs::setTestMode(true);
    }
    void tabLeavesThePanes_data();
    void tabLeavesThePanes();
    void tabVisitsEveryControlInLayoutOrder();
    void analyzeKeepsTheFocus();
    void commandKeys_data();
    void commandKeys();
    void openAndSaveAsActOnTheFocusedPane();
    void keysAreShownInTooltips();
    void contextMenuFromTheKeyboard_data();
    void contextMenuFromTheKeyboard();
    void resultAndProgressAreNamed();
    void panesReopenAtTheTop();
    void hardToReadColourAfterAThemeChangeIsTold();
};

void KeyboardTest::tabLeavesThePanes_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::newRow("upper") << Pane::Upper;
    QTest::newRow("lower") << Pane::Lower;
}

void KeyboardTest::tabLeavesThePanes()
{
    QFETCH(Pane, pane);
    Window w;
    QTextEdit& editor = w.editor(pane);
    editor.setPlainText(QStringLiteral("ab"));
    editor.setFocus();
    // Puts the caret after "ab", so the tab typed later by Ctrl+Tab lands at the end, giving
    // "ab\t".
    editor.moveCursor(QTextCursor::End);

    // Tab moves the focus out of the pane and types nothing; the text is checked unchanged below.
    QTest::keyClick(&editor, Qt::Key_Tab);
    QVERIFY(w.focus() != &editor);
    QCOMPARE(editor.toPlainText(), QStringLiteral("ab"));
    // Shift+Tab from the next stop returns to the same editor, so the pane sits in the tab chain
    // both ways.
    QTest::keyClick(w.focus(), Qt::Key_Backtab);
    QCOMPARE(w.focus(), &editor);
    QTest::keyClick(&editor, Qt::Key_Backtab);
    QVERIFY(w.focus() != &editor);
    QCOMPARE(editor.toPlainText(), QStringLiteral("ab"));

    // Ctrl+Tab types the tab character, where the caret is.
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.focus(), &editor);
    QCOMPARE(editor.toPlainText(), QStringLiteral("ab\t"));
}

void KeyboardTest::tabVisitsEveryControlInLayoutOrder()
{
    Window w;
    w.setTexts(test::englishText1(), test::englishText2());
    // Ctrl+Return in a pane starts the analysis, whose result strip adds the gauge and details to
    // the tab chain.
    QTest::keyClick(&w.editor(Pane::Upper), Qt::Key_Return, Qt::ControlModifier);
    w.waitForRun();
    QVERIFY(child<QWidget>(w.window, "resultStrip")->isVisible());

    // Left column, upper pane, lower pane, right column, result and its details: as the window is
    // laid out.
    const QStringList toolbar{QStringLiteral("clearAction"), QStringLiteral("copyAction"),
        QStringLiteral("pasteAction"), QStringLiteral("undoAction"), QStringLiteral("saveSampleAction"),
        QStringLiteral("openAction"), QStringLiteral("saveAsAction")};
    QStringList expected{QStringLiteral("samplesButton"), QStringLiteral("rankButton"),
        QStringLiteral("settingsButton"), QStringLiteral("helpButton"), QStringLiteral("themeSelector"),
        QStringLiteral("themeSaveButton")};
    expected += toolbar;
    expected += QStringLiteral("upperEditor");
    expected += toolbar;
    expected += {QStringLiteral("lowerEditor"), QStringLiteral("analyzeButton"), QStringLiteral("saveReportButton"),
        QStringLiteral("exitButton"), QStringLiteral("resultGauge"), QStringLiteral("resultDetails")};

    // The walk starts at the first stop of the layout order.
    child<QPushButton>(w.window, "samplesButton")->setFocus();
    const QList<test::FocusStop> stops = test::walkWithTab(w.window);
    QCOMPARE(test::stopNames(stops), expected);
    // Returns an empty string when every expected stop was reached and named, otherwise a
    // description shown by QVERIFY2.
    const QString problem = test::checkReachedAndNamed(stops, expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Shift+Tab goes the same way back.
    child<QPushButton>(w.window, "samplesButton")->setFocus();
    // The Shift+Tab walk also starts at samplesButton, so its first entry is already in place.
    QStringList back = test::stopNames(test::walkWithShiftTab(w.window));
    // Reversing all but the first entry turns the backward order into the forward one, e.g.
    // samples, resultDetails, resultGauge, ... becomes samples, ..., resultGauge, resultDetails.
    std::reverse(back.begin() + 1, back.end());
    QCOMPARE(back, expected);
}

void KeyboardTest::analyzeKeepsTheFocus()
{
    Window w;
    w.setTexts(test::englishText1(), test::englishText2());
    auto* analyze = child<QPushButton>(w.window, "analyzeButton");
    analyze->setFocus();
    // Space on the focused button triggers it, as a click would.
    QTest::keyClick(analyze, Qt::Key_Space);
    QVERIFY(w.window.analysisRun().isRunning());
    // Never on "Exit", where Space would end the program.
    QVERIFY(w.focus() != child<QPushButton>(w.window, "exitButton"));
    w.waitForRun();
    // The focus comes back to Analyze once the run ends, so a second Space analyzes again.
    QTRY_COMPARE(w.focus(), analyze);
    QVERIFY(w.window.isVisible());
}

void KeyboardTest::commandKeys_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+Return: Analyze") << QKeyCombination(Qt::ControlModifier, Qt::Key_Return) << "analyze";
    // The numeric keypad's Enter carries KeypadModifier, so this row covers that key apart from
    // the main Return key.
    QTest::newRow("Ctrl+Enter: Analyze") << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter)
                                         << "analyze";
    QTest::newRow("F5: Analyze") << QKeyCombination(Qt::Key_F5) << "analyze";
    QTest::newRow("Ctrl+L: Samples") << QKeyCombination(Qt::ControlModifier, Qt::Key_L) << "samples";
    QTest::newRow("Ctrl+R: Rank") << QKeyCombination(Qt::ControlModifier, Qt::Key_R) << "rank";
    QTest::newRow("Shift+F1: About") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F1) << "about";
}

void KeyboardTest::commandKeys()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, command);
    Window w;
    w.setTexts(test::englishText1(), test::englishText2());
    QSignalSpy samples(&w.window, &MainWindow::samplesRequested);
    QSignalSpy rank(&w.window, &MainWindow::rankRequested);
    // About is checked through its action's triggered signal rather than a window signal.
    QSignalSpy about(w.window.findChild<QAction*>(QStringLiteral("aboutAction")), &QAction::triggered);
    // From inside a pane, where the keys must not type anything.
    QTextEdit& editor = w.editor(Pane::Lower);
    editor.setFocus();
    const QString before = editor.toPlainText();
    // The key goes to the pane editor, which must hand it on as a command rather than type it.
    QTest::keyClick(&editor, key.key(), key.keyboardModifiers());

    // Each row fires exactly its own command: only the analyze rows start a run, and the other
    // spies stay at zero.
    QCOMPARE(w.window.analysisRun().isRunning(), command == QLatin1String("analyze"));
    QCOMPARE(samples.size(), command == QLatin1String("samples") ? 1 : 0);
    QCOMPARE(rank.size(), command == QLatin1String("rank") ? 1 : 0);
    QCOMPARE(about.size(), command == QLatin1String("about") ? 1 : 0);
    QCOMPARE(editor.toPlainText(), before);
    // Lets a started run end before the window is destroyed; for the other rows it returns at
    // once.
    w.waitForRun();
}

void KeyboardTest::openAndSaveAsActOnTheFocusedPane()
{
    Window w;
    w.setTexts(QStringLiteral("upper"), QStringLiteral("lower"));
    w.folder.writeFile(QStringLiteral("letter.txt"), "An opened letter.");

    // The lower pane had the focus last, also once the focus went on to a button.
    w.editor(Pane::Lower).setFocus();
    // The focus moves on to a button, yet the lower pane stays the one last focused for Open and
    // Save as.
    child<QPushButton>(w.window, "analyzeButton")->setFocus();
    // In test mode, set in init, the next file dialog returns this path without showing.
    FileDialogs::setNextAnswer(w.folder.filePath(QStringLiteral("letter.txt")));
    // Ctrl+O is sent to the button, so the shortcut works from outside the panes too.
    QTest::keyClick(w.focus(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.editor(Pane::Lower).toPlainText(), QStringLiteral("An opened letter."));
    QCOMPARE(w.editor(Pane::Upper).toPlainText(), QStringLiteral("upper"));

    // A name typed without an extension is saved with that of the first type, plain text.
    w.editor(Pane::Upper).setFocus();
    // A name with no extension, so the saved file must get ".txt" added.
    FileDialogs::setNextAnswer(w.folder.filePath(QStringLiteral("upper_pane")));
    QTest::keyClick(w.focus(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!w.folder.exists(QStringLiteral("upper_pane")));
    QCOMPARE(w.folder.readFile(QStringLiteral("upper_pane.txt")), QByteArray("upper"));
    // Two dialogs were asked: one by Open, one by Save as.
    QCOMPARE(FileDialogs::askedCount(), 2);
    QVERIFY(MessageBox::shown().isEmpty());
}

void KeyboardTest::keysAreShownInTooltips()
{
    Window w;
    const auto tip = [&w](const char* name) { return child<QPushButton>(w.window, name)->toolTip(); };
    // Tooltips name the command and then its keys in parentheses, several keys separated by
    // commas.
    QCOMPARE(tip("analyzeButton"), QStringLiteral("Analyze (Ctrl+Return, F5)"));
    QCOMPARE(tip("samplesButton"), QStringLiteral("Samples (Ctrl+L)"));
    QCOMPARE(tip("rankButton"), QStringLiteral("Rank against samples (Ctrl+R)"));
    TextPane& pane = w.window.pane(Pane::Upper);
    QCOMPARE(child<QAction>(pane, "openAction")->toolTip(), QStringLiteral("Open... (Ctrl+O)"));
    QCOMPARE(child<QAction>(pane, "saveAsAction")->toolTip(), QStringLiteral("Save as... (Ctrl+Shift+S)"));
    // The panes tell screen readers their keys.
    QVERIFY(test::accessibleDescription(pane.editor()).contains(QStringLiteral("Shift+F10")));
}

void KeyboardTest::contextMenuFromTheKeyboard_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("menuName");
    QTest::newRow("Menu key, upper") << Pane::Upper << QKeyCombination(Qt::Key_Menu) << "upperContextMenu";
    QTest::newRow("Shift+F10, lower") << Pane::Lower << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)
                                      << "lowerContextMenu";
}

void KeyboardTest::contextMenuFromTheKeyboard()
{
    QFETCH(Pane, pane);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, menuName);
    Window w;
    QTextEdit& editor = w.editor(pane);
    editor.setFocus();
    QTest::keyClick(&editor, key.key(), key.keyboardModifiers());
    QMenu* menu = nullptr;
    // The menu is created on demand under this name, so the test polls until it exists and is
    // visible; menu is assigned inside the condition.
    QTRY_VERIFY((menu = w.window.findChild<QMenu*>(menuName)) && menu->isVisible());
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Отменить"));
    // At the caret, inside the pane.
    QVERIFY(editor.rect().contains(editor.mapFromGlobal(menu->pos())));
    // Closed so the open menu does not outlive the window.
    menu->close();
}

void KeyboardTest::resultAndProgressAreNamed()
{
    Window w;
    QCOMPARE(test::accessibleName(w.window.pane(Pane::Upper).editor()), QStringLiteral("First text"));
    QCOMPARE(test::accessibleName(w.window.pane(Pane::Lower).editor()), QStringLiteral("Second text"));
    QCOMPARE(test::accessibleName(child<QProgressBar>(w.window, "progressBar")), QStringLiteral("Progress"));

    w.setTexts(test::englishText1(), test::englishText2());
    w.window.analyze();
    w.waitForRun();
    auto* gauge = child<ResultGauge>(w.window, "resultGauge");
    // The name carries the gauge's value, e.g. 42 gives "Result: 42 percent".
    QCOMPARE(test::accessibleName(gauge), QStringLiteral("Result: %1 percent").arg(gauge->value()));
    QVERIFY(!test::accessibleDescription(gauge).isEmpty());
    // The description screen readers get is the gauge's tooltip text itself.
    QCOMPARE(test::accessibleDescription(gauge), gauge->toolTip());
}

void KeyboardTest::panesReopenAtTheTop()
{
    // Builds its own window without the Window fixture, because Top.txt must be written before the
    // window is constructed.
    GuiTestFolder folder;
    QString longText;
    // 400 CRLF-terminated lines make the upper pane taller than its view.
    for (int line = 1; line <= 400; ++line)
        longText += QStringLiteral("Line %1 of a long letter.\r\n").arg(line);
    folder.writeFile(QStringLiteral("Top.txt"), longText.toLatin1());
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit* editor = window.pane(Pane::Upper).editor();
    // A scroll range above zero makes the top position a real check rather than the only possible
    // one.
    QVERIFY(editor->verticalScrollBar()->maximum() > 0);
    QCOMPARE(editor->textCursor().position(), 0);
    QCOMPARE(editor->verticalScrollBar()->value(), 0);
}

void KeyboardTest::hardToReadColourAfterAThemeChangeIsTold()
{
    Window w;
    // The default blue is easy to read on the light panes, not on the dark ones.
    for (const auto& [theme, warned] : {std::pair{QStringLiteral("Light"), false}, {QStringLiteral("Dark"), true},
             {QStringLiteral("Classic"), false}}) {
        // Cleared per theme, so the count covers only that theme's save.
        MessageBox::clearShown();
        // setCurrentText selects the item whose text matches the theme name.
        child<QComboBox>(w.window, "themeSelector")->setCurrentText(theme);
        QTest::mouseClick(child<QPushButton>(w.window, "themeSaveButton"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Warning);
            // The warning names the pane whose colour is hard to read.
            QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("the upper window")));
        }
    }
}

QTEST_MAIN(KeyboardTest)
#include "Keyboard_test.moc"
