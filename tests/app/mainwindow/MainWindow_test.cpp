/*
 * Drives MainWindow against a throwaway GuiTestFolder and checks what it writes to and restores
 * from its settings: size, placement, the upper pane's height, the theme and the pane colours. It
 * also covers what the two panes load at start and save at close, how the window reacts to a
 * missing dictionary or a file it cannot write, and where the help and sample buttons lead. Each
 * test builds its own folder, and a window from that folder's settings, folder and analyzer. A
 * restart is checked by closing the window inside a scope, then reopening the settings or building
 * a second window over the same folder. MessageBox records what it would show instead of blocking,
 * and DesktopOpener's handler is swapped so that help requests are captured.
 */
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/DesktopOpener.h"
#include "desktop/shell/MessageBox.h"
#include "tests/support/Child.h"
#include "tests/support/GuiTestFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

using namespace quendry;
using quendry::test::child;
using quendry::test::GuiTestFolder;

// Registering these two types lets them be stored in QVariant. QTest data columns need this for
// Button, and QSignalSpy needs it for Pane arguments, which value<Pane>() later reads back.
Q_DECLARE_METATYPE(quendry::Pane)
Q_DECLARE_METATYPE(quendry::MessageBox::Button)

namespace {

// Shorthand lookup for the bottom strips, which are found by object name.
QWidget* strip(QWidget& window, const char* name)
{
    return child<QWidget>(window, name);
}

// Mirrors the user's two steps: pick a name in the selector, then click the save button. The tests
// then read activeTheme to see what took effect.
void chooseTheme(MainWindow& window, const QString& name)
{
    child<QComboBox>(window, "themeSelector")->setCurrentText(name);
    QTest::mouseClick(child<QPushButton>(window, "themeSaveButton"), Qt::LeftButton);
}

// The stored colours and the themes both show up in the Text role of the editor's palette, so this
// one value is what the colour tests compare.
QColor paneTextColor(MainWindow& window, Pane which)
{
    return window.pane(which).editor()->palette().color(QPalette::Text);
}

} // namespace

// Slots run in declaration order. initTestCase runs once, and init runs before every test function
// and before every data row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    // Clearing the record before each test keeps counts such as shown().size() == 1 limited to
    // that test's own messages.
    void init() { MessageBox::clearShown(); }
    void firstStart();
    void layoutHasNoGapsAndFullStrips();
    void storedSizes_data();
    void storedSizes();
    void placementAndUpperHeightComeBack();
    void placementOffEveryScreenIsCorrected();
    void absurdPlacementIsNotStoredAgain();
    void maximisedWindowStoresItsNormalPlace();
    void closeAndRestartKeepsPanesAndTheme();
    void classicSwitchesTheThemeOff();
    void unknownStoredThemeGivesClassic();
    void windowTextFollowsTheTheme();
    void missingDictionaryEndsTheProgram();
    void plainTextPaneFile();
    void unreadablePaneFileIsLeftAlone();
    void paneThatCannotBeSavedAsksBeforeClosing_data();
    void paneThatCannotBeSavedAsksBeforeClosing();
    void storedColors_data();
    void storedColors();
    void putFileIntoPane();
    void helpOpensTheHelpPage();
    void sampleButtonsAskForTheLibrary();
    void helpWithoutADesktopProgram_data();
    void helpWithoutADesktopProgram();
};

// Empty settings show the defaults the window fills in at start. WindowLeft stays empty, because
// no position is stored before a close.
void MainWindowTest::firstStart()
{
    GuiTestFolder folder;
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    QVERIFY(window.checkDictionary());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    SettingsStore& settings = folder.settings();
    QCOMPARE(settings.text(Setting::WindowWidth), QStringLiteral("800"));
    QCOMPARE(settings.text(Setting::WindowHeight), QStringLiteral("540"));
    QCOMPARE(settings.text(Setting::UpperAreaHeight), QStringLiteral("260"));
    QCOMPARE(settings.text(Setting::Hist), QStringLiteral("1"));
    QCOMPARE(settings.text(Setting::StrColor), QStringLiteral("1"));
    QCOMPARE(settings.text(Setting::Color1), QStringLiteral("clBlue"));
    QCOMPARE(settings.text(Setting::Color2), QStringLiteral("clGreen"));
    QCOMPARE(settings.text(Setting::WindowLeft), QString());

    // The title, leading space included, is compared literally.
    QCOMPARE(window.windowTitle(), QStringLiteral(" Quendry"));
    QCOMPARE(window.size(), QSize(800, 540));
    // This is the floor that the "below the minimum" row of storedSizes runs into.
    QCOMPARE(window.minimumSize(), QSize(400, 420));
    QCOMPARE(window.pane(Pane::Upper).editor()->height(), 260);
    QCOMPARE(child<QComboBox>(window, "themeSelector")->currentText(), QStringLiteral("Classic"));
    QCOMPARE(window.activeTheme(), QString());
    QVERIFY(window.pane(Pane::Upper).document()->isEmpty());
    QVERIFY(window.pane(Pane::Lower).document()->isEmpty());
    // StrColor "1" turns the stored colours on. "clBlue" gives pure blue in the upper pane and
    // "clGreen" gives (0, 128, 0) in the lower one.
    QCOMPARE(paneTextColor(window, Pane::Upper), QColor(0, 0, 255));
    QCOMPARE(paneTextColor(window, Pane::Lower), QColor(0, 128, 0));
    // Both strips start hidden. The layout test shows them explicitly before measuring.
    QVERIFY(strip(window, "resultStrip")->isHidden());
    QVERIFY(strip(window, "progressStrip")->isHidden());
    QVERIFY(MessageBox::shown().isEmpty());
}

// Checks the layout at the default size and at the minimum size, with both bottom strips visible.
void MainWindowTest::layoutHasNoGapsAndFullStrips()
{
    GuiTestFolder folder;
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    strip(window, "resultStrip")->show();
    strip(window, "progressStrip")->show();
    // show() on a child may take effect only after events run, so QTRY waits until the strip
    // really reports visible.
    QTRY_VERIFY(strip(window, "progressStrip")->isVisible());

    // At the default size and at the smallest one.
    for (const QSize size : {QSize(800, 540), QSize(400, 420)}) {
        window.resize(size);
        // Lets the layout settle after the resize before any geometry is read.
        QApplication::processEvents();
        // The columns and the panes start at the top of the window's area: no empty band.
        QWidget* central = window.centralWidget();
        for (const char* name : {"leftColumn", "rightColumn", "paneSplitter"})
            QCOMPARE(child<QWidget>(window, name)->mapTo(central, QPoint(0, 0)).y(), 0);
        // The strips at the bottom keep their heights, and what is inside them fills them.
        QCOMPARE(strip(window, "resultStrip")->height(), 37);
        QCOMPARE(child<QWidget>(window, "resultGauge")->height(), 19);
        QCOMPARE(strip(window, "progressStrip")->height(), 17);
        QCOMPARE(child<QWidget>(window, "progressBar")->height(), 17);
        // Mapping the point 17 pixels below the strip's top, which is its full height, gives its
        // bottom edge. That edge must equal the central widget's height, so the strip sits flush
        // with the window's bottom.
        QCOMPARE(strip(window, "progressStrip")->mapTo(central, QPoint(0, 17)).y(), central->height());
    }
}

// Columns: the stored width and height texts, the size the window takes, and the WindowWidth text
// after construction, which shows whether the window rewrote it.
void MainWindowTest::storedSizes_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("widthAfterStart");

    // No window opens larger than the screen's available area.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // 300x300 is below the 400x420 minimum, so the window takes the minimum, but the stored "300"
    // is left as it was.
    QTest::newRow("below the minimum") << "300"
                                       << "300" << QSize(400, 420) << "300";
    // Empty texts fall back to the 800x540 default, clipped to the screen, and the default "800"
    // is written back into the store.
    QTest::newRow("empty counts as missing") << ""
                                             << "" << QSize(800, 540).boundedTo(screen) << "800";
    QTest::newRow("stored size") << "600"
                                 << "450" << QSize(600, 450) << "600";
    // An unreadable width alone falls back to 800 while the readable height of 500 is kept. "wide"
    // itself stays stored, because only empty values are replaced.
    QTest::newRow("not a number") << "wide"
                                  << "500" << QSize(800, 500).boundedTo(screen) << "wide";
    // A stored size 500 pixels wider and taller than the available area is cut down to exactly the
    // screen's size.
    QTest::newRow("larger than the screen")
        << QString::number(screen.width() + 500) << QString::number(screen.height() + 500) << screen
        << QString::number(screen.width() + 500);
    // The largest 32-bit value must neither overflow nor produce a huge window; it is clipped to
    // the screen like any oversized value.
    QTest::newRow("two billion pixels") << "2147483647"
                                        << "2147483647" << screen << "2147483647";
}

void MainWindowTest::storedSizes()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, expected);
    QFETCH(QString, widthAfterStart);

    GuiTestFolder folder;
    folder.settings().setText(Setting::WindowWidth, width);
    folder.settings().setText(Setting::WindowHeight, height);
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    // Checked straight after construction and before show(), so the size is applied by the
    // constructor itself.
    QCOMPARE(window.size(), expected);
    QCOMPARE(folder.settings().text(Setting::WindowWidth), widthAfterStart);
}

// Stores a full placement, then moves and resizes the window and checks that the new values are
// written at close.
void MainWindowTest::placementAndUpperHeightComeBack()
{
    GuiTestFolder folder;
    SettingsStore& settings = folder.settings();
    settings.setNumber(Setting::WindowWidth, 900);
    settings.setNumber(Setting::WindowHeight, 600);
    settings.setNumber(Setting::UpperAreaHeight, 150);
    settings.setNumber(Setting::WindowLeft, 120);
    settings.setNumber(Setting::WindowTop, 80);
    {
        MainWindow window(settings, folder.folder(), folder.analyzer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(120, 80));
        QCOMPARE(window.pane(Pane::Upper).editor()->height(), 150);

        // The upper pane keeps its height; the lower one takes what the window gains.
        const int lowerBefore = window.pane(Pane::Lower).height();
        window.resize(950, 680);
        // The resize reaches the layout only through events, so the lower pane's height is polled
        // until it settles.
        QTRY_COMPARE(window.pane(Pane::Lower).height(), lowerBefore + 80);
        QCOMPARE(window.pane(Pane::Upper).editor()->height(), 150);
        window.move(140, 90);
        // close() returns true only when the window accepts closing, and the values are stored on
        // that path.
        QVERIFY(window.close());
    }
    SettingsStore& reopened = folder.reopenSettings();
    QCOMPARE(reopened.text(Setting::WindowWidth), QStringLiteral("950"));
    QCOMPARE(reopened.text(Setting::WindowHeight), QStringLiteral("680"));
    QCOMPARE(reopened.text(Setting::UpperAreaHeight), QStringLiteral("150"));
    QCOMPARE(reopened.text(Setting::WindowLeft), QStringLiteral("140"));
    QCOMPARE(reopened.text(Setting::WindowTop), QStringLiteral("90"));
}

// A placement far outside any screen must be moved back so that the frame's top-left corner lies
// on the primary screen's available area.
void MainWindowTest::placementOffEveryScreenIsCorrected()
{
    GuiTestFolder folder;
    folder.settings().setNumber(Setting::WindowLeft, -20000);
    folder.settings().setNumber(Setting::WindowTop, 15000);
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The failure message prints where the window ended up.
    QVERIFY2(screen.contains(window.frameGeometry().topLeft()),
        qPrintable(QStringLiteral("window at %1,%2").arg(window.x()).arg(window.y())));
}

// Every geometry value set to the largest 32-bit number: the window must fit and intersect the
// screen, and the upper pane must not exceed the window.
void MainWindowTest::absurdPlacementIsNotStoredAgain()
{
    GuiTestFolder folder;
    for (const Setting setting : {Setting::WindowWidth, Setting::WindowHeight, Setting::UpperAreaHeight,
             Setting::WindowLeft, Setting::WindowTop})
        folder.settings().setText(setting, QStringLiteral("2147483647"));
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
        QVERIFY(screen.intersects(window.frameGeometry()));
        QVERIFY(window.pane(Pane::Upper).editor()->height() <= window.height());
        QVERIFY(window.close());
    }
    // What is stored is the window as it was, so the next start is sound from the outset.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    SettingsStore& settings = folder.reopenSettings();
    // number() is dereferenced directly; each of these settings is expected to hold a readable
    // number after the close.
    QVERIFY(*settings.number(Setting::WindowWidth) <= screen.width());
    QVERIFY(*settings.number(Setting::WindowHeight) <= screen.height());
    QVERIFY(*settings.number(Setting::UpperAreaHeight) <= screen.height());
    QVERIFY(screen.contains(QPoint(*settings.number(Setting::WindowLeft), *settings.number(Setting::WindowTop))));
}

// A maximised window must store its normal geometry, 700x500 at 60,50, and not the maximised one.
void MainWindowTest::maximisedWindowStoresItsNormalPlace()
{
    GuiTestFolder folder;
    folder.settings().setNumber(Setting::WindowWidth, 700);
    folder.settings().setNumber(Setting::WindowHeight, 500);
    folder.settings().setNumber(Setting::WindowLeft, 60);
    folder.settings().setNumber(Setting::WindowTop, 50);
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    // Maximising is applied asynchronously, so the test waits until the width really grows past
    // 700 before closing.
    QTRY_VERIFY(window.width() > 700);
    QVERIFY(window.close());
    SettingsStore& settings = folder.reopenSettings();
    QCOMPARE(settings.text(Setting::WindowWidth), QStringLiteral("700"));
    QCOMPARE(settings.text(Setting::WindowHeight), QStringLiteral("500"));
    QCOMPARE(settings.text(Setting::WindowLeft), QStringLiteral("60"));
    QCOMPARE(settings.text(Setting::WindowTop), QStringLiteral("50"));
}

// Writes a bold run, a second paragraph and a non-ASCII character into the upper pane, then checks
// that formatting, text and theme all survive a close and a restart.
void MainWindowTest::closeAndRestartKeepsPanesAndTheme()
{
    GuiTestFolder folder;
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        window.show();
        QTextCursor cursor(window.pane(Pane::Upper).document());
        cursor.insertText(QStringLiteral("First "));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("text"), bold);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("caf\u00e9 line"));
        window.pane(Pane::Lower).editor()->setPlainText(QStringLiteral("Second text"));
        chooseTheme(window, QStringLiteral("Dark"));
        QCOMPARE(window.activeTheme(), QStringLiteral("Dark"));
        // The choice is stored at close, not before.
        QCOMPARE(folder.settings().text(Setting::Skin), QString());
        QVERIFY(window.close());
    }
    // Both pane files are written as RTF, even the lower pane, which only ever held plain text.
    QVERIFY(folder.readFile(QStringLiteral("Top.txt")).startsWith("{\\rtf"));
    QVERIFY(folder.readFile(QStringLiteral("Bottom.txt")).startsWith("{\\rtf"));
    QCOMPARE(folder.reopenSettings().text(Setting::Skin), QStringLiteral("Dark"));

    MainWindow again(folder.settings(), folder.folder(), folder.analyzer());
    QCOMPARE(child<QComboBox>(again, "themeSelector")->currentText(), QStringLiteral("Dark"));
    QCOMPARE(again.activeTheme(), QStringLiteral("Dark"));
    QTextDocument* upper = again.pane(Pane::Upper).document();
    QCOMPARE(upper->toPlainText(), QStringLiteral("First text\ncaf\u00e9 line"));
    QTextCursor cursor(upper);
    // A cursor reports the format of the character before its position. Position 8 looks at the
    // "x" inside "text", which runs from 6 to 9, so it is bold; position 3 looks at the "r" in
    // "First", which is not.
    cursor.setPosition(8);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    cursor.setPosition(3);
    QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);
    QCOMPARE(again.pane(Pane::Lower).document()->toPlainText(), QStringLiteral("Second text"));
    // Switching back to Classic undoes the application-wide palette that Dark installed, so later
    // tests start from the plain palette.
    chooseTheme(again, QStringLiteral("Classic"));
}

// Choosing Classic means no theme at all: activeTheme becomes empty, and the stored Skin is
// emptied at close.
void MainWindowTest::classicSwitchesTheThemeOff()
{
    GuiTestFolder folder;
    folder.settings().setText(Setting::Skin, QStringLiteral("Light"));
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        QCOMPARE(window.activeTheme(), QStringLiteral("Light"));
        chooseTheme(window, QStringLiteral("Classic"));
        QCOMPARE(window.activeTheme(), QString());
        QVERIFY(window.close());
    }
    QCOMPARE(folder.reopenSettings().text(Setting::Skin), QString());
    MainWindow again(folder.settings(), folder.folder(), folder.analyzer());
    QCOMPARE(child<QComboBox>(again, "themeSelector")->currentText(), QStringLiteral("Classic"));
    QCOMPARE(again.activeTheme(), QString());
}

// An unknown stored name falls back to Classic. Classic is the first entry, and at least two other
// themes follow it.
void MainWindowTest::unknownStoredThemeGivesClassic()
{
    GuiTestFolder folder;
    folder.settings().setText(Setting::Skin, QStringLiteral("Marble"));
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    auto* selector = child<QComboBox>(window, "themeSelector");
    QCOMPARE(selector->itemText(0), QStringLiteral("Classic"));
    QVERIFY(selector->count() >= 3);
    QCOMPARE(selector->currentText(), QStringLiteral("Classic"));
    QCOMPARE(window.activeTheme(), QString());
}

// StrColor "0" turns off the stored pane colours, so both panes follow whatever Text colour the
// application palette holds.
void MainWindowTest::windowTextFollowsTheTheme()
{
    GuiTestFolder folder;
    folder.settings().setText(Setting::StrColor, QStringLiteral("0"));
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    const QPalette classic = QApplication::palette();
    QCOMPARE(paneTextColor(window, Pane::Upper), classic.color(QPalette::Text));

    chooseTheme(window, QStringLiteral("Dark"));
    const QColor darkText = QApplication::palette().color(QPalette::Text);
    QVERIFY(darkText != classic.color(QPalette::Text));
    QCOMPARE(paneTextColor(window, Pane::Upper), darkText);
    QCOMPARE(paneTextColor(window, Pane::Lower), darkText);

    chooseTheme(window, QStringLiteral("Classic"));
    // Returning to Classic restores the palette that was in place before Dark, checked here
    // through the Window role.
    QCOMPARE(QApplication::palette().color(QPalette::Window), classic.color(QPalette::Window));
    QCOMPARE(paneTextColor(window, Pane::Upper), classic.color(QPalette::Text));
}

// The window is destroyed without close(), as when the program ends over a missing dictionary.
void MainWindowTest::missingDictionaryEndsTheProgram()
{
    // Builds the folder without its dictionary file, so checkDictionary has nothing to load.
    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    folder.writeFile(QStringLiteral("Top.txt"), "kept as it was");
    folder.settings().setText(Setting::WindowLeft, QStringLiteral("77"));
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        QVERIFY(!window.checkDictionary());
    }
    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown shown = MessageBox::shown().first();
    // The program's own sentence, then the folders where the dictionary was looked for.
    QVERIFY(shown.text.startsWith(QStringLiteral("Corrupted file Dct.txt. Reinstall the program.\n\n")));
    // The folder is matched in native separators, the form in which the message shows it.
    QVERIFY2(shown.text.contains(QDir::toNativeSeparators(folder.folder().path())), qPrintable(shown.text));
    QCOMPARE(shown.title, QStringLiteral("Quendry"));
    // Nothing of the closing runs; the defaults of empty values stay written.
    QCOMPARE(folder.readFile(QStringLiteral("Top.txt")), QByteArray("kept as it was"));
    QVERIFY(!folder.exists(QStringLiteral("Bottom.txt")));
    SettingsStore& settings = folder.reopenSettings();
    QCOMPARE(settings.text(Setting::WindowLeft), QStringLiteral("77"));
    // Defaults for empty values were written during construction, so "800" is stored even though
    // no close ran, and the given WindowLeft of "77" is kept.
    QCOMPARE(settings.text(Setting::WindowWidth), QStringLiteral("800"));
}

// A plain-text Top.txt with a CR LF pair and the bytes 0x93/0x94 comes in with a single line break
// and curly quotes, read as Windows-1252.
void MainWindowTest::plainTextPaneFile()
{
    GuiTestFolder folder;
    folder.writeFile(QStringLiteral("Top.txt"), "Plain words\r\nsecond line \x93quoted\x94");
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    QCOMPARE(window.pane(Pane::Upper).document()->toPlainText(),
        QStringLiteral("Plain words\nsecond line \u201cquoted\u201d"));
    QVERIFY(window.pane(Pane::Lower).document()->isEmpty());
    // Loading is not an edit to undo.
    QVERIFY(!window.pane(Pane::Upper).document()->isUndoAvailable());
}

// A directory named Top.txt cannot be read as a file, so start shows one message that names it.
void MainWindowTest::unreadablePaneFileIsLeftAlone()
{
    GuiTestFolder folder;
    QVERIFY(QDir(folder.folder().path()).mkdir(QStringLiteral("Top.txt")));
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("Top.txt")));
    MessageBox::clearShown();
    // The pane stayed empty, so closing neither asks nor touches what is there.
    QVERIFY(window.close());
    QVERIFY(MessageBox::shown().isEmpty());
    // The directory is left in place. Bottom.txt is still written, so an empty pane is saved
    // unless its file failed to read.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Top.txt"))).isDir());
    QVERIFY(folder.exists(QStringLiteral("Bottom.txt")));
}

// The answer to the close question decides the outcome: No keeps the window open and close()
// returns false, while Yes lets it close.
void MainWindowTest::paneThatCannotBeSavedAsksBeforeClosing_data()
{
    QTest::addColumn<MessageBox::Button>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("keep the window") << MessageBox::Button::No << false;
    QTest::newRow("close anyway") << MessageBox::Button::Yes << true;
}

void MainWindowTest::paneThatCannotBeSavedAsksBeforeClosing()
{
    QFETCH(MessageBox::Button, answer);
    QFETCH(bool, closes);

    GuiTestFolder folder;
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    window.pane(Pane::Lower).editor()->setPlainText(QStringLiteral("precious"));
    // A folder where the file should go makes the write fail.
    QVERIFY(QDir(folder.folder().path()).mkdir(QStringLiteral("Bottom.txt")));
    // The answer has to be queued before close(), because the question is asked inside that call.
    MessageBox::setNextAnswer(answer);
    QCOMPARE(window.close(), closes);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Question);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("Bottom.txt")));
    // The window stays visible only when the close was refused.
    QCOMPARE(window.isVisible(), !closes);
    // The settings are stored before the panes in any case.
    QCOMPARE(folder.reopenSettings().text(Setting::WindowWidth), QStringLiteral("800"));
}

// Columns: StrColor, the stored Color1 text, and the Text colours expected in the upper and lower
// panes.
void MainWindowTest::storedColors_data()
{
    QTest::addColumn<QString>("strColor");
    QTest::addColumn<QString>("color1");
    QTest::addColumn<QColor>("upper");
    QTest::addColumn<QColor>("lower");

    // Read when the data rows are built, before any window exists, so this is the application
    // palette with no theme applied.
    const QColor windowText = QApplication::palette().color(QPalette::Text);
    QTest::newRow("name in capitals") << "1"
                                      << "CLRED" << QColor(255, 0, 0) << QColor(0, 128, 0);
    QTest::newRow("hexadecimal") << "1"
                                 << "$00563412" << QColor(18, 52, 86) << QColor(0, 128, 0);
    QTest::newRow("unreadable colour leaves the pane alone") << "1"
                                                             << "purple-ish" << windowText << QColor(0, 128, 0);
    QTest::newRow("colours switched off") << "0"
                                          << "clRed" << windowText << windowText;
}

void MainWindowTest::storedColors()
{
    QFETCH(QString, strColor);
    QFETCH(QString, color1);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);

    GuiTestFolder folder;
    folder.settings().setText(Setting::StrColor, strColor);
    folder.settings().setText(Setting::Color1, color1);
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    QCOMPARE(paneTextColor(window, Pane::Upper), upper);
    QCOMPARE(paneTextColor(window, Pane::Lower), lower);
    // Whatever the outcome, the stored Color1 text is not rewritten.
    QCOMPARE(folder.settings().text(Setting::Color1), color1);
}

// loadPaneFromFile returns std::nullopt on success, or an error text that names the file; it
// affects only the pane it is given.
void MainWindowTest::putFileIntoPane()
{
    GuiTestFolder folder;
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.pane(Pane::Upper).editor()->setPlainText(QStringLiteral("upper stays"));
    window.pane(Pane::Lower).editor()->setPlainText(QStringLiteral("lower before"));
    folder.writeFile(QStringLiteral("sample.tqd"), "{\\rtf1\\ansi {\\b Sample} text}");

    QCOMPARE(window.loadPaneFromFile(Pane::Lower, folder.filePath(QStringLiteral("sample.tqd"))), std::nullopt);
    QCOMPARE(window.pane(Pane::Lower).document()->toPlainText(), QStringLiteral("Sample text"));
    QCOMPARE(window.pane(Pane::Upper).document()->toPlainText(), QStringLiteral("upper stays"));
    // Loading replaces the lower pane's text but keeps its stored colour.
    QCOMPARE(paneTextColor(window, Pane::Lower), QColor(0, 128, 0));

    const auto error = window.loadPaneFromFile(Pane::Upper, folder.filePath(QStringLiteral("missing.tqd")));
    QVERIFY(error.has_value());
    QVERIFY(error->contains(QStringLiteral("missing.tqd")));
    QCOMPARE(window.pane(Pane::Upper).document()->toPlainText(), QStringLiteral("upper stays"));
    // A failed load leaves the pane's text and colour as they were.
    QCOMPARE(paneTextColor(window, Pane::Upper), QColor(0, 0, 255));

    // A file cut short goes in as far as it could be read, and the user is told.
    folder.writeFile(QStringLiteral("cut.tqd"), "{\\rtf1 first half");
    QVERIFY(MessageBox::shown().isEmpty());
    // A file cut short still counts as a success with partial text, but one message naming the
    // file is shown as well.
    QCOMPARE(window.loadPaneFromFile(Pane::Upper, folder.filePath(QStringLiteral("cut.tqd"))), std::nullopt);
    QCOMPARE(window.pane(Pane::Upper).document()->toPlainText(), QStringLiteral("first half"));
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("cut.tqd")));
}

// The help button and F1 in each pane should each open help.htm in the desktop program, which
// gives three URLs.
void MainWindowTest::helpOpensTheHelpPage()
{
    GuiTestFolder folder;
    folder.writeFile(QStringLiteral("help.htm"), "<html><body><h1>How to compare</h1></body></html>");
    QList<QUrl> opened;
    // The handler records each URL and returns true, so the window treats every open as
    // successful.
    DesktopOpener::setHandlerForTesting([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(child<QPushButton>(window, "helpButton"), Qt::LeftButton);
    for (const Pane which : {Pane::Upper, Pane::Lower}) {
        window.pane(which).editor()->setFocus();
        QTest::keyClick(window.pane(which).editor(), Qt::Key_F1);
    }
    // The handler captures the local list by reference, so it is replaced before the list goes out
    // of scope. The replacement always fails, which is the case helpWithoutADesktopProgram later
    // relies on.
    DesktopOpener::setHandlerForTesting([](const QUrl&) { return false; });

    const QUrl expected = QUrl::fromLocalFile(folder.filePath(QStringLiteral("help.htm")));
    QCOMPARE(opened, (QList<QUrl>{expected, expected, expected}));
    QVERIFY(MessageBox::shown().isEmpty());
    // When the desktop program opens the page, no in-window viewer is created.
    QVERIFY(!window.findChild<QDialog*>(QStringLiteral("fileViewer")));
}

// When the opener fails, a present page is shown in a dialog of the window's own, and a missing
// page is reported by its full path.
void MainWindowTest::helpWithoutADesktopProgram_data()
{
    QTest::addColumn<bool>("pagePresent");
    QTest::newRow("the page shows in a viewer of its own") << true;
    QTest::newRow("a missing page is named") << false;
}

void MainWindowTest::helpWithoutADesktopProgram()
{
    QFETCH(bool, pagePresent);
    GuiTestFolder folder;
    if (pagePresent)
        folder.writeFile(QStringLiteral("help.htm"), "<html><body><h1>How to compare</h1></body></html>");
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.pane(Pane::Upper).editor(), Qt::Key_F1);

    auto* viewer = window.findChild<QDialog*>(QStringLiteral("fileViewer"));
    if (!pagePresent) {
        QVERIFY(!viewer);
        QCOMPARE(MessageBox::shown().size(), 1);
        // The message carries the full path of the help page, so the user can see where it was
        // expected.
        QVERIFY(MessageBox::shown().first().text.contains(folder.filePath(QStringLiteral("help.htm"))));
        return;
    }
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("fileViewerBrowser"));
    QVERIFY(browser);
    QVERIFY(browser->toPlainText().contains(QStringLiteral("How to compare")));
    viewer->close();
    // Closing removes the dialog from the window's children only once events run, so the test
    // polls until it is gone.
    QTRY_VERIFY(!window.findChild<QDialog*>(QStringLiteral("fileViewer")));
}

// The samples button emits samplesRequested once. Each pane's saveSampleAction emits
// saveSampleRequested with its own pane, in the order they are triggered.
void MainWindowTest::sampleButtonsAskForTheLibrary()
{
    GuiTestFolder folder;
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    QSignalSpy samples(&window, &MainWindow::samplesRequested);
    QSignalSpy saved(&window, &MainWindow::saveSampleRequested);
    QTest::mouseClick(child<QPushButton>(window, "samplesButton"), Qt::LeftButton);
    window.pane(Pane::Lower).findChild<QAction*>(QStringLiteral("saveSampleAction"))->trigger();
    window.pane(Pane::Upper).findChild<QAction*>(QStringLiteral("saveSampleAction"))->trigger();
    QCOMPARE(samples.count(), 1);
    QCOMPARE(saved.count(), 2);
    QCOMPARE(saved.at(0).at(0).value<Pane>(), Pane::Lower);
    QCOMPARE(saved.at(1).at(0).value<Pane>(), Pane::Upper);
}

// The generated main creates the QApplication. The .moc include is needed because a Q_OBJECT class
// is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
