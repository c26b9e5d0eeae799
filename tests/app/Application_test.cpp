// The program as main() starts it: where its files live, and how it saves the panes when the
// session ends other than by closing the window.
#include "app/Application.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/documents/PaneFile.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/DesktopOpener.h"
#include "desktop/shell/FileLocations.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/storage/FolderLock.h"
#include "history/HistoryLog.h"
#include "samples/SampleLibrary.h"
#include "tests/support/Child.h"
#include "tests/support/GuiTestFolder.h"
#include "tests/support/SmallDisk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <QLockFile>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quendry;
using quendry::test::GuiTestFolder;

namespace {

// A file that cannot be opened reads as a marker, so comparing it with expected bytes fails and
// prints the marker instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Any test input that cannot be fully written aborts the whole run, as every later check would
// rest on it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

// The text a pane file loads back as.
QString savedText(const QString& path)
{
    // PaneFile::load signals failure with a true result, so a file that cannot be loaded gives a
    // marker no pane text equals.
    QTextDocument document;
    if (PaneFile::load(path, document))
        return QStringLiteral("<unreadable>");
    return document.toPlainText();
}

// Every file under the folder with its bytes, to show that nothing in it changed.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Only the folder's own entries are read, hidden ones included; a subfolder is recorded by
    // name alone, so changes inside it go unseen.
    QMap<QString, QByteArray> files;
    QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(entry.fileName(), entry.isDir() ? QByteArray("<folder>") : readFile(entry.filePath()));
    return files;
}

void setPaneText(Application& program, Pane pane, const QString& text)
{
    // Sets the editor's text directly; the tests then expect that text to be saved when the
    // session ends.
    program.window().pane(pane).editor()->setPlainText(text);
}

// A per-user layout: the temporary program folder stands for the installed data folder (it holds
// the dictionary and the help page), and the user's folder is not there yet.
struct PerUser {
    GuiTestFolder folder;
    // The user folder lies beside the test folder and is not created here, so the program must
    // make it on start.
    QString user = folder.siblingPath(QStringLiteral("home/data/Quendry"));
    // The program's own folder holds none of the shipped files.
    FileLocations files{ProgramFolder(folder.siblingPath(QStringLiteral("bin"))), ProgramFolder(user), folder.folder()};

    // The help page exists only in the installed data folder, so the help button first opens that
    // copy.
    PerUser() { folder.writeFile(QStringLiteral("help.htm"), "<html>installed</html>"); }
    QString userFile(const QString& name) const { return ProgramFolder(user).filePath(name); }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    // Each test counts message boxes from zero, as several compare the exact number shown.
    void init() { MessageBox::clearShown(); }
    void layoutIsChosenByTheProgramFolder_data();
    void layoutIsChosenByTheProgramFolder();
    void perUserFilesLiveInTheUserFolder();
    void shippedFilesPreferTheUsersCopy();
    void readOnlyProgramFolderLosesNothing();
    void userFolderThatCannotBeMadeIsReported();
    void changedPanesAreSavedPeriodically();
    void terminationSavesAndEndsWithStatusZero_data();
    void terminationSavesAndEndsWithStatusZero();
    void sessionEndSavesWithoutAsking();
    void fullDiskLosesNoPane_data();
    void fullDiskLosesNoPane();
    void paneFilesThatAreNoOrdinaryFiles_data();
    void paneFilesThatAreNoOrdinaryFiles();
    void secondCopyOnTheSameFolderDoesNotStart();
    void lockOfACopyThatDiedIsTakenOver();
};

void ApplicationTest::layoutIsChosenByTheProgramFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installedHere");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<FileLocations::Mode>("mode");

    // The rows vary one thing each against a writable folder that is not the installed one: being
    // the installed folder, being read-only, or not existing; only the first stays portable.
    QTest::newRow("writable folder: portable") << "program" << false << false << FileLocations::Mode::Portable;
    QTest::newRow("the installed program folder, even writable")
        << "program" << true << false << FileLocations::Mode::PerUser;
    QTest::newRow("read-only folder") << "program" << false << true << FileLocations::Mode::PerUser;
    QTest::newRow("folder that is not there") << "gone" << false << false << FileLocations::Mode::PerUser;
}

void ApplicationTest::layoutIsChosenByTheProgramFolder()
{
    QFETCH(QString, program);
    QFETCH(bool, installedHere);
    QFETCH(bool, readOnly);
    QFETCH(FileLocations::Mode, mode);
    GuiTestFolder folder;
    const QString programPath = folder.siblingPath(program);
    const QString user = folder.siblingPath(QStringLiteral("user"));
    const QString installedData = folder.siblingPath(QStringLiteral("share"));
    // Kept so the folder can be made writable again and removed after the test.
    QFile::Permissions permissions = QFile::permissions(programPath);
    if (readOnly) {
        QVERIFY(QFile::setPermissions(programPath, QFile::ReadOwner | QFile::ExeOwner));
        // A user who may write anywhere, such as root, defeats the read-only row; the permissions
        // are put back before skipping so the folder can still be removed.
        if (FileLocations::canWrite(programPath)) {
            QFile::setPermissions(programPath, permissions);
            QSKIP("the administrator can write to any folder; the unprivileged run covers this row");
        }
    }
    // The second argument is the installed program folder: the program folder itself in the second
    // row, otherwise a path that is never there.
    const FileLocations files = FileLocations::choose(
        programPath, installedHere ? programPath : QStringLiteral("/nonexistent/bin"), user, installedData);
    // Restored before any comparison, since a failing QCOMPARE returns at once and would leave the
    // folder unwritable.
    if (readOnly)
        QFile::setPermissions(programPath, permissions);

    QCOMPARE(files.mode(), mode);
    const bool portable = mode == FileLocations::Mode::Portable;
    // In portable mode the user's files live beside the program, otherwise in the given user
    // folder.
    QCOMPARE(files.userFolder().path(), ProgramFolder(portable ? programPath : user).path());
    // The dictionary beside the program is read whatever the layout, as the command-line tool
    // reads it; only without one there is the installed one read.
    const bool besideProgram = QFileInfo(ProgramFolder(programPath).filePath(QStringLiteral("Dct.txt"))).isFile();
    QCOMPARE(files.shippedFile(QStringLiteral("Dct.txt")),
        ProgramFolder(besideProgram ? programPath : installedData).filePath(QStringLiteral("Dct.txt")));
    // Trying whether the folder can be written leaves nothing behind.
    if (portable)
        QCOMPARE(QDir(programPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Dct.txt")});
}

void ApplicationTest::perUserFilesLiveInTheUserFolder()
{
    PerUser layout;
    const auto installedBefore = snapshot(layout.folder.folder().path());
    {
        // The session runs in an inner scope so the program is destroyed, and its files written,
        // before they are checked.
        Application program(layout.folder.settings(), layout.files);
        QVERIFY(program.start());
        // The folder did not exist before, so start itself must make it.
        QVERIFY(QFileInfo(layout.user).isDir());
        setPaneText(program, Pane::Upper, QStringLiteral("upper text"));
        setPaneText(program, Pane::Lower, QStringLiteral("lower text"));
        QTextDocument sample(QStringLiteral("sample text"));
        // write returns a false value on success, as PaneFile::load does.
        QVERIFY(!program.samples().store().write(QStringLiteral("memo"), sample));
        // Records a comparison at 40, which the history file must later end with, followed by CR
        // LF.
        program.history().recordComparison(40, QStringLiteral("a"), QStringLiteral("b"), nullptr);
        // close returns true only when the window really closed; with a writable user folder
        // nothing is asked, as the empty message list below shows.
        QVERIFY(program.window().close());
    }
    QCOMPARE(savedText(layout.userFile(QStringLiteral("Top.txt"))), QStringLiteral("upper text"));
    QCOMPARE(savedText(layout.userFile(QStringLiteral("Bottom.txt"))), QStringLiteral("lower text"));
    QVERIFY(QFile::exists(layout.userFile(QStringLiteral("Template/memo.tqd"))));
    QVERIFY(readFile(layout.userFile(QStringLiteral("history.qdm"))).endsWith(" 40%\r\n"));
    // The installed data folder, help page included, is left byte for byte as it was.
    QCOMPARE(snapshot(layout.folder.folder().path()), installedBefore);
    QVERIFY(MessageBox::shown().isEmpty());

    // The next start finds everything again.
    Application again(layout.folder.reopenSettings(), layout.files);
    QVERIFY(again.start());
    QCOMPARE(again.window().pane(Pane::Upper).editor()->toPlainText(), QStringLiteral("upper text"));
    QCOMPARE(again.samples().store().list().names, QStringList{QStringLiteral("memo")});
}

void ApplicationTest::shippedFilesPreferTheUsersCopy()
{
    PerUser layout;
    Application program(layout.folder.settings(), layout.files);
    QVERIFY(program.start());
    QList<QUrl> opened;
    // The handler records each URL instead of opening it and returns true; it is cleared after the
    // two clicks.
    DesktopOpener::setHandlerForTesting([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto* help = program.window().findChild<QPushButton*>(QStringLiteral("helpButton"));
    QTest::mouseClick(help, Qt::LeftButton);
    // Once the user has a copy of the help page it is opened instead of the installed one with no
    // restart between, so the choice is made at each click.
    writeFile(layout.userFile(QStringLiteral("help.htm")), "<html>mine</html>");
    QTest::mouseClick(help, Qt::LeftButton);
    DesktopOpener::setHandlerForTesting({});
    QCOMPARE(opened,
        (QList<QUrl>{QUrl::fromLocalFile(layout.folder.filePath(QStringLiteral("help.htm"))),
            QUrl::fromLocalFile(layout.userFile(QStringLiteral("help.htm")))}));
    // The help button tells where the user's files are, in its tooltip and in "About Quendry...".
    const QString folderShown = QDir::toNativeSeparators(ProgramFolder(layout.user).path());
    QVERIFY(help->toolTip().contains(folderShown));
    // The About entry must be an action owned by the help button and listed among its actions; a
    // null action fails the check before trigger is called.
    QAction* about = help->findChild<QAction*>(QStringLiteral("aboutAction"));
    QVERIFY(about && help->actions().contains(about));
    about->trigger();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().title, QStringLiteral("About Quendry"));
    QVERIFY(MessageBox::shown().first().text.contains(folderShown));
}

void ApplicationTest::readOnlyProgramFolderLosesNothing()
{
    GuiTestFolder folder;
    const QString programPath = folder.folder().path();
    // A pane file already in the program folder, which must still be there unchanged afterwards.
    folder.writeFile(QStringLiteral("Top.txt"), "typed before the install");
    const QFile::Permissions permissions = QFile::permissions(programPath);
    // Read and enter for everyone, write for no one.
    QVERIFY(
        QFile::setPermissions(programPath, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // The guard restores the permissions on every way out, the skip and any failed check included,
    // so the folder can be deleted.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(programPath, permissions); });
    if (FileLocations::canWrite(programPath))
        QSKIP("the administrator can write to any folder; the unprivileged run covers this test");
    const auto before = snapshot(programPath);
    const QString user = folder.siblingPath(QStringLiteral("user"));
    const FileLocations files
        = FileLocations::choose(programPath, QStringLiteral("/nonexistent/bin"), user, programPath);
    QCOMPARE(files.mode(), FileLocations::Mode::PerUser);
    {
        Application program(folder.settings(), files);
        QVERIFY(program.start());
        setPaneText(program, Pane::Upper, QStringLiteral("typed now"));
        QVERIFY(program.window().close());
    }
    // Nothing in the read-only folder changed; the typed text went to the user folder instead.
    QCOMPARE(snapshot(programPath), before);
    QCOMPARE(savedText(ProgramFolder(user).filePath(QStringLiteral("Top.txt"))), QStringLiteral("typed now"));
    QVERIFY(MessageBox::shown().isEmpty());
}

void ApplicationTest::userFolderThatCannotBeMadeIsReported()
{
    GuiTestFolder folder;
    // A file where the user's folder would go.
    const QString blocker = folder.siblingPath(QStringLiteral("blocker"));
    writeFile(blocker, "a file");
    // The user folder would have to be made inside a plain file, which cannot succeed.
    const QString user = blocker + QStringLiteral("/Quendry");
    Application program(folder.settings(),
        FileLocations(ProgramFolder(folder.siblingPath(QStringLiteral("bin"))), ProgramFolder(user), folder.folder()));
    // Start still succeeds and reports the failure once, naming the folder.
    QVERIFY(program.start());
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().first().text.contains(QDir::toNativeSeparators(user)));

    // Closing asks before the pane's text is given up, naming the file.
    setPaneText(program, Pane::Upper, QStringLiteral("precious"));
    MessageBox::clearShown();
    // Answering No keeps the window open and the text in the pane.
    MessageBox::setNextAnswer(MessageBox::Button::No);
    QVERIFY(!program.window().close());
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Question);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("Top.txt")));
    QCOMPARE(program.window().pane(Pane::Upper).editor()->toPlainText(), QStringLiteral("precious"));
    // Two Yes answers are queued because both pane files lie in the folder that could not be made,
    // and closing asks for each pane in turn.
    MessageBox::setNextAnswer(MessageBox::Button::Yes);
    MessageBox::setNextAnswer(MessageBox::Button::Yes);
    QVERIFY(program.window().close());
}

void ApplicationTest::changedPanesAreSavedPeriodically()
{
    GuiTestFolder folder;
    folder.writeFile(QStringLiteral("Top.txt"), "first ");
    folder.writeFile(QStringLiteral("Bottom.txt"), "second");
    Application program(folder.settings(), folder.folder());
    QVERIFY(program.start());
    // 20 ms between saves keeps the waits short; the spy counts each tick of the window's autosave
    // timer.
    program.window().setAutosaveInterval(20);
    QSignalSpy autosaves(test::child<QTimer>(program.window(), "autosaveTimer"), &QTimer::timeout);
    // Unchanged panes are not written again.
    QTRY_VERIFY(autosaves.count() >= 3);
    QCOMPARE(folder.readFile(QStringLiteral("Top.txt")), QByteArray("first "));

    QTextEdit* upper = program.window().pane(Pane::Upper).editor();
    // Typing goes at the end of the loaded text, so the saved text must be the old and new text
    // joined.
    upper->moveCursor(QTextCursor::End);
    QTest::keyClicks(upper, QStringLiteral("typed"));
    QTRY_COMPARE(savedText(folder.filePath(QStringLiteral("Top.txt"))), QStringLiteral("first typed"));
    QCOMPARE(folder.readFile(QStringLiteral("Bottom.txt")), QByteArray("second"));
    QVERIFY(MessageBox::shown().isEmpty());

    // A failure is told once, not at every attempt, and the text stays in the pane.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Top.txt"))));
    // A folder now stands where Top.txt was, so every later save of the upper pane fails.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Top.txt"))));
    QTest::keyClicks(upper, QStringLiteral(" more"));
    QTRY_COMPARE(MessageBox::shown().size(), 1);
    // After the one message, three more ticks pass with the save still failing, and the count must
    // stay at one.
    autosaves.clear();
    QTRY_VERIFY(autosaves.count() >= 3);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("Top.txt")));
    QCOMPARE(upper->toPlainText(), QStringLiteral("first typed more"));
}

void ApplicationTest::terminationSavesAndEndsWithStatusZero_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void ApplicationTest::terminationSavesAndEndsWithStatusZero()
{
    QFETCH(int, signal);
    GuiTestFolder folder;
    folder.writeFile(QStringLiteral("Top.txt"), "before");
    Application program(folder.settings(), folder.folder());
    QVERIFY(program.start());
    setPaneText(program, Pane::Upper, QStringLiteral("typed before the end"));
    // Gives the window a position to save, checked through WindowLeft below.
    program.window().move(70, 80);

    // The program's own main loop, as main() runs it; ended with status 1 if the signal is lost.
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(20000);
    // The signal is raised before the loop runs, so it must still take effect once exec starts;
    // exec returning 0 shows it, not the timer, ended the loop.
    QVERIFY(std::raise(signal) == 0);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(savedText(folder.filePath(QStringLiteral("Top.txt"))), QStringLiteral("typed before the end"));
    // The lower pane was never changed, yet its file is written too, so ending this way saves both
    // panes.
    QVERIFY(folder.exists(QStringLiteral("Bottom.txt")));
    QVERIFY(!folder.settings().text(Setting::WindowLeft).isEmpty());
    QVERIFY(MessageBox::shown().isEmpty());
}

void ApplicationTest::sessionEndSavesWithoutAsking()
{
    GuiTestFolder folder;
    Application program(folder.settings(), folder.folder());
    QVERIFY(program.start());
    setPaneText(program, Pane::Lower, QStringLiteral("lower"));
    // The upper pane's file cannot be written: that goes to the error output, as nobody may be
    // there to answer, and the other pane is saved all the same.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Top.txt"))));
    // ignoreMessage also fails the test if no warning mentioning Top.txt is printed, so the
    // failure must reach the error output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Top\\.txt")));
    // Called directly; it must show no message box, and it stores the window's width along with
    // the panes.
    program.saveSession();
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(savedText(folder.filePath(QStringLiteral("Bottom.txt"))), QStringLiteral("lower"));
    QCOMPARE(folder.settings().text(Setting::WindowWidth), QString::number(program.window().width()));
}

void ApplicationTest::fullDiskLosesNoPane_data()
{
    QTest::addColumn<MessageBox::Button>("answer");
    QTest::newRow("keep the window open") << MessageBox::Button::No;
    QTest::newRow("close anyway") << MessageBox::Button::Yes;
}

void ApplicationTest::fullDiskLosesNoPane()
{
    QFETCH(MessageBox::Button, answer);
    test::SmallDisk disk;
    QUENDRY_REQUIRE_SMALL_DISK(disk);
    GuiTestFolder folder;
    const QByteArray letter = "Dear Anna, the letter of last week.";
    // The old letter on the small disk is the text that must survive a failed save whole.
    writeFile(disk.filePath(QStringLiteral("Top.txt")), letter);
    // The user's files on the small disk; the dictionary where it is installed.
    Application program(folder.settings(), FileLocations(folder.folder(), ProgramFolder(disk.path()), folder.folder()));
    QVERIFY(program.start());
    setPaneText(program, Pane::Upper, QStringLiteral("Dear Anna, a longer letter typed today."));
    // The disk is filled only after start, so loading works and only saving meets a full disk.
    disk.fill();

    // Closing anyway is asked for each pane in turn: the empty lower pane cannot be saved either.
    MessageBox::setNextAnswer(answer);
    if (answer == MessageBox::Button::Yes)
        MessageBox::setNextAnswer(answer);
    // No stops at the first question and keeps the window open; Yes is asked twice and lets it
    // close.
    QCOMPARE(program.window().close(), answer == MessageBox::Button::Yes);
    QCOMPARE(MessageBox::shown().size(), answer == MessageBox::Button::Yes ? 2 : 1);
    // Asked for the pane whose file could not be written, with the system's reason.
    QVERIFY(!MessageBox::shown().isEmpty());
    const MessageBox::Shown question = MessageBox::shown().first();
    QCOMPARE(question.kind, MessageBox::Kind::Question);
    QVERIFY(question.text.contains(QStringLiteral("Top.txt")));
    // The system's error text must reach the question; the full text is printed if it does not.
    QVERIFY2(question.text.contains(QStringLiteral("No space left on device")), qPrintable(question.text));
    // The old file is whole, the text is still in the pane, and nothing half-written is left.
    QCOMPARE(readFile(disk.filePath(QStringLiteral("Top.txt"))), letter);
    QCOMPARE(program.window().pane(Pane::Upper).editor()->toPlainText(),
        QStringLiteral("Dear Anna, a longer letter typed today."));
    QVERIFY(!disk.entries().filter(QStringLiteral(".Top.txt")).size());

    if (answer == MessageBox::Button::No) {
        // Once there is room again, closing saves.
        disk.unfill();
        // Clearing the list first shows that the close which now succeeds asks nothing.
        MessageBox::clearShown();
        QVERIFY(program.window().close());
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(savedText(disk.filePath(QStringLiteral("Top.txt"))),
            QStringLiteral("Dear Anna, a longer letter typed today."));
    }
}

namespace {
// The three kinds of entry put where the upper pane's file should be.
enum class PaneFileKind { Pipe, LinkToDevZero, LinkOutOfTheFolder };
}
// Registers the enum so QTest data columns can hold it; the macro is used at global scope, outside
// the anonymous namespace.
Q_DECLARE_METATYPE(PaneFileKind)

void ApplicationTest::paneFilesThatAreNoOrdinaryFiles_data()
{
    QTest::addColumn<PaneFileKind>("kind");
    QTest::addColumn<bool>("readAtStart");
    QTest::addColumn<bool>("savedAtClose");
    // A pipe is neither read nor replaced; a link to /dev/zero is refused at start but replaced by
    // a real file at close; a link leaving the folder is read, then replaced at close rather than
    // written through.
    QTest::newRow("a pipe") << PaneFileKind::Pipe << false << false;
    QTest::newRow("a link to /dev/zero") << PaneFileKind::LinkToDevZero << false << true;
    QTest::newRow("a link out of the folder") << PaneFileKind::LinkOutOfTheFolder << true << true;
}

void ApplicationTest::paneFilesThatAreNoOrdinaryFiles()
{
    QFETCH(PaneFileKind, kind);
    QFETCH(bool, readAtStart);
    QFETCH(bool, savedAtClose);
    GuiTestFolder folder;
    const QString top = folder.filePath(QStringLiteral("Top.txt"));
    // A file outside the program folder that no save may change.
    const QString elsewhere = folder.siblingPath(QStringLiteral("system-file"));
    writeFile(elsewhere, "a file of the system");
    switch (kind) {
    // mkfifo returns 0 on success; the pipe gets mode 0644.
    case PaneFileKind::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(top).constData(), 0644), 0); break;
    case PaneFileKind::LinkToDevZero: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), top)); break;
    case PaneFileKind::LinkOutOfTheFolder: QVERIFY(QFile::link(elsewhere, top)); break;
    }

    // Starting neither blocks on the pipe nor reads /dev/zero without end.
    Application program(folder.settings(), folder.folder());
    QVERIFY(program.start());
    QCOMPARE(MessageBox::shown().isEmpty(), readAtStart);
    // A refused file is reported as not regular, and the pane starts empty.
    if (!readAtStart)
        QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("not a regular file")));
    QCOMPARE(program.window().pane(Pane::Upper).editor()->toPlainText(),
        readAtStart ? QStringLiteral("a file of the system") : QString());

    setPaneText(program, Pane::Upper, QStringLiteral("typed"));
    MessageBox::clearShown();
    // Yes is queued for the pipe row, where closing asks before giving up the text that cannot be
    // saved; the other rows close without asking.
    MessageBox::setNextAnswer(MessageBox::Button::Yes);
    QVERIFY(program.window().close());
    QCOMPARE(MessageBox::shown().isEmpty(), savedAtClose);
    // Whatever the name was, nothing was written through it.
    QCOMPARE(readFile(elsewhere), QByteArray("a file of the system"));
    if (savedAtClose) {
        // The link itself was replaced by a regular file holding the pane's text.
        QVERIFY(!QFileInfo(top).isSymLink());
        QCOMPARE(savedText(top), QStringLiteral("typed"));
    } else {
        struct stat status { };
        // lstat looks at the entry itself without following it, showing the pipe is still a pipe.
        QVERIFY(::lstat(QFile::encodeName(top).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }
}

void ApplicationTest::secondCopyOnTheSameFolderDoesNotStart()
{
    GuiTestFolder folder;
    {
        Application first(folder.settings(), folder.folder());
        QVERIFY(first.start());
        setPaneText(first, Pane::Upper, QStringLiteral("typed in the first copy"));
        {
            // Both copies run in this process, so the message naming the lock holder's process id
            // names this test's own id.
            Application second(folder.settings(), folder.folder());
            QVERIFY(!second.start());
            // A copy that refused to start never shows its window.
            QVERIFY(!second.window().isVisible());
            QCOMPARE(MessageBox::shown().size(), 1);
            const QString message = MessageBox::shown().first().text;
            QVERIFY(message.contains(QString::number(QCoreApplication::applicationPid())));
            QVERIFY(message.contains(QDir::toNativeSeparators(folder.folder().path())));
        }
        // The copy that did not start wrote nothing; the first one saves its text.
        QVERIFY(!folder.exists(QStringLiteral("Top.txt")));
        // Closing the first copy is what writes its pane file, checked once it is destroyed.
        QVERIFY(first.window().close());
    }
    QCOMPARE(savedText(folder.filePath(QStringLiteral("Top.txt"))), QStringLiteral("typed in the first copy"));
    // Once the first copy has ended, the folder is free again.
    MessageBox::clearShown();
    // The first copy's lock ended with it, so a third copy on the same folder starts without a
    // message.
    Application third(folder.settings(), folder.folder());
    QVERIFY(third.start());
    QVERIFY(MessageBox::shown().isEmpty());
}

void ApplicationTest::lockOfACopyThatDiedIsTakenOver()
{
    GuiTestFolder folder;
    const QString lockPath = folder.filePath(FolderLock::fileName());
    // A copy that took the lock and ended without letting it go, as a crash would.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child takes the same lock file the program uses and leaves through _exit, which runs
        // no destructors, so the lock is never released.
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child checks that it took the lock and makes sure its process is gone before
    // the program tries.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock file begins with its holder's process id on a line of its own, here the dead
    // child's.
    QVERIFY(readFile(lockPath).startsWith(QByteArray::number(child) + '\n'));

    Application program(folder.settings(), folder.folder());
    // Start finds the holder gone, takes the lock without a message and writes its own process id
    // in its place.
    QVERIFY(program.start());
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(readFile(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
}

QTEST_MAIN(ApplicationTest)
#include "Application_test.moc"
