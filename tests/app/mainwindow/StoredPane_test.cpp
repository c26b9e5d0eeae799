/*
 * Checks the panes' files on disk: what MainWindow reads from Top.txt and Bottom.txt at start, and
 * what it writes over them at close. A file that could be read only partly, or not at all, is
 * copied aside under a free ".bak" name before its first replacement. The tests follow how that
 * name is picked, what the start message announces, and what happens when no name is free.
 * Formatting is compared through seen(), a textual rendering of every fragment, taken before and
 * after a restart. textOfFile reads a written file back through the same TextFileReader,
 * independent of any window. MessageBox's record is cleared before each test.
 */
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/documents/TextFileReader.h"
#include "desktop/shell/MessageBox.h"
#include "tests/support/GuiTestFolder.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QtTest>

#include <sys/stat.h>

using namespace quendry;
using quendry::test::GuiTestFolder;

namespace {

const QString top = QStringLiteral("Top.txt");

QString paneText(MainWindow& window, Pane which)
{
    // toRawText keeps paragraph breaks as U+2029 instead of '\n', which is why expected texts are
    // converted before comparing.
    return window.pane(which).document()->toRawText();
}

// The text as it reads back from a file the program wrote.
QString textOfFile(const GuiTestFolder& folder, const QString& name)
{
    // A fresh document with no window attached, so only the file's content decides the result.
    QTextDocument document;
    TextFileReader::read(folder.filePath(name), document);
    return document.toRawText();
}

// Collects the recorded message texts for searching and for failure output.
QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::shown())
        texts.append(shown.text);
    return texts;
}

// Builds long runs such as 100,000 opening braces for the deep-nesting input.
QByteArray repeated(const QByteArray& part, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}

// What the user sees of a pane: each paragraph's runs with their text, family, the pixel size the
// font is drawn at, bold, italic and underline, and colours; line breaks shown as <line>.
QString seen(const TextPane& pane)
{
    const QTextDocument& document = *pane.document();
    QString description;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        description += QStringLiteral("¶");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Resolving against the document's default font fills in the family and size that a
            // fragment inherits. QFontInfo then gives the pixel size actually drawn, so point and
            // pixel sizes compare in one unit.
            const QFont font = format.font().resolve(document.defaultFont());
            description += QStringLiteral("[%1 %2px%3 %4 %5]%6")
                               .arg(font.family())
                               .arg(QFontInfo(font).pixelSize())
                               .arg(QString(font.bold() ? QStringLiteral(" b") : QString())
                                   + (font.italic() ? QStringLiteral(" i") : QString())
                                   + (font.underline() ? QStringLiteral(" u") : QString()))
                               .arg(format.foreground().style() == Qt::NoBrush ? QStringLiteral("auto")
                                                                               : format.foreground().color().name())
                               .arg(format.background().style() == Qt::NoBrush ? QStringLiteral("none")
                                                                               : format.background().color().name())
                               .arg(QString(fragment.text()).replace(QChar::LineSeparator, QStringLiteral("<line>")));
        }
    }
    return description;
}

} // namespace

// The panes' files: what is read at start, what is written at close, checked by the bytes on disk.
class StoredPaneTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init() { MessageBox::clearShown(); }
    void plainTextIsReadFaithfully_data();
    void plainTextIsReadFaithfully();
    void fileReadInPartIsKeptBeforeItIsReplaced_data();
    void fileReadInPartIsKeptBeforeItIsReplaced();
    void fileNotReadIsLeftAloneUntilThePaneIsWritten();
    void keptCopyNeverReplacesAnotherFile();
    void backupNamesAreCheckedWithoutReadingThem_data();
    void backupNamesAreCheckedWithoutReadingThem();
    void fullPaneComesBack_data();
    void fullPaneComesBack();
    void whatTheUserSeesSurvivesARestart_data();
    void whatTheUserSeesSurvivesARestart();
    void longWordAtStartDoesNotFreezeTheWindow();
};

// The same text in four encodings must read identically. Windows-1252 gets a shorter text, because
// it cannot hold the Cyrillic word.
void StoredPaneTest::plainTextIsReadFaithfully_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QString text = QStringLiteral("na\u00efve caf\u00e9 \u201cquoted\u201d \u0416\u0443\u043a\n\u20ac end");
    QTest::newRow("UTF-8") << text.toUtf8() << text;
    QTest::newRow("UTF-8 with a mark and CR LF")
        << QByteArray("\xef\xbb\xbf") + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8()
        << text;
    QByteArray utf16("\xff\xfe");
    // Builds little-endian UTF-16 by hand after the FF FE mark, low byte first. For example,
    // U+0416 becomes the bytes 0x16 0x04.
    for (const QChar c : text)
        utf16 += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16") << utf16 << text;
    // CR LF and the bytes 0x93, 0x94 and 0x80 are expected to come back as a line break, curly
    // quotes and the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("na\xefve caf\xe9 \x93quoted\x94\r\n\x80 end")
                                  << QStringLiteral("na\u00efve caf\u00e9 \u201cquoted\u201d\n\u20ac end");
}

void StoredPaneTest::plainTextIsReadFaithfully()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    GuiTestFolder folder;
    folder.writeFile(top, bytes);
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        // Every '\n' of the expected text is compared as a paragraph separator, the form toRawText
        // returns.
        QCOMPARE(
            paneText(window, Pane::Upper), QString(expected).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(window.close());
    }
    // Saved as rich text, every character kept; nothing needed keeping aside.
    QVERIFY(folder.readFile(top).startsWith("{\\rtf1"));
    QCOMPARE(textOfFile(folder, top), QString(expected).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
    QVERIFY(!folder.exists(QStringLiteral("Top.txt.bak")));
}

// Each row holds input the reader recovers only in part, the text it keeps, and a word the start
// message must contain.
void StoredPaneTest::fileReadInPartIsKeptBeforeItIsReplaced_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("says");
    QTest::newRow("100,000 nested groups")
        << "{\\rtf1 before " + repeated("{", 100000) + "deep text" + repeated("}", 100000) + " after}"
        << QStringLiteral("before deep text after") << QStringLiteral("nested");
    QTest::newRow("cut short") << QByteArray("{\\rtf1 the first half{\\b and more")
                               << QStringLiteral("the first halfand more") << QStringLiteral("cut short");
}

void StoredPaneTest::fileReadInPartIsKeptBeforeItIsReplaced()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(QString, says);
    GuiTestFolder folder;
    folder.writeFile(QStringLiteral("Bottom.txt"), bytes);
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        QCOMPARE(paneText(window, Pane::Lower), expected);
        // One message names the file, the reason, and the ".bak" name the original will be kept
        // under.
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString message = MessageBox::shown().first().text;
        QVERIFY2(message.contains(folder.filePath(QStringLiteral("Bottom.txt"))), qPrintable(message));
        QVERIFY2(message.contains(says), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Bottom.txt.bak")), qPrintable(message));
        // Nothing is written before the pane is saved.
        QCOMPARE(folder.readFile(QStringLiteral("Bottom.txt")), bytes);
        QVERIFY(!folder.exists(QStringLiteral("Bottom.txt.bak")));
        QVERIFY(window.close());
    }
    // At close the original bytes go to Bottom.txt.bak, and Bottom.txt gets the recovered text.
    QCOMPARE(folder.readFile(QStringLiteral("Bottom.txt.bak")), bytes);
    QCOMPARE(textOfFile(folder, QStringLiteral("Bottom.txt")), expected);

    // The next run reads the new file in full and keeps nothing more.
    MessageBox::clearShown();
    {
        MainWindow again(folder.settings(), folder.folder(), folder.analyzer());
        QVERIFY(MessageBox::shown().isEmpty());
        // An edit makes the pane be written again, yet the existing copy is kept and no second one
        // is made, because this time the file was read in full.
        again.pane(Pane::Lower).editor()->append(QStringLiteral("typed"));
        QVERIFY(again.close());
    }
    QCOMPARE(folder.readFile(QStringLiteral("Bottom.txt.bak")), bytes);
    QVERIFY(!folder.exists(QStringLiteral("Bottom.txt.2.bak")));
}

void StoredPaneTest::fileNotReadIsLeftAloneUntilThePaneIsWritten()
{
    GuiTestFolder folder;
    // The explicit length of 16 is needed because the literal holds NUL bytes, and the constructor
    // would otherwise stop at the first one.
    const QByteArray binary("\x7f"
                            "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
        16);
    folder.writeFile(top, binary);
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        QVERIFY(window.pane(Pane::Upper).document()->isEmpty());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(shownTexts().first().contains(QStringLiteral("not a text file")));
        // The pane stayed empty after a failed read, so close leaves the file and makes no copy.
        QVERIFY(window.close());
    }
    QCOMPARE(folder.readFile(top), binary);
    QVERIFY(!folder.exists(QStringLiteral("Top.txt.bak")));

    {
        // Once the pane holds text, close keeps the unread file as Top.txt.bak and then writes the
        // new text.
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        window.pane(Pane::Upper).editor()->setPlainText(QStringLiteral("new words"));
        QVERIFY(window.close());
    }
    QCOMPARE(folder.readFile(QStringLiteral("Top.txt.bak")), binary);
    QCOMPARE(textOfFile(folder, top), QStringLiteral("new words"));
}

// Top.txt.bak already belongs to another file, so the start message announces Top.txt.2.bak, and
// the older copy is never overwritten.
void StoredPaneTest::keptCopyNeverReplacesAnotherFile()
{
    GuiTestFolder folder;
    const QByteArray cut("{\\rtf1 cut");
    folder.writeFile(top, cut);
    folder.writeFile(QStringLiteral("Top.txt.bak"), "an older copy");
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        QVERIFY(shownTexts().first().contains(QStringLiteral("Top.txt.2.bak")));
        QVERIFY(window.close());
    }
    QCOMPARE(folder.readFile(QStringLiteral("Top.txt.bak")), QByteArray("an older copy"));
    QCOMPARE(folder.readFile(QStringLiteral("Top.txt.2.bak")), cut);
}

// The links and the pipe must count as taken names without being opened: reading /dev/zero never
// ends, and opening a pipe waits for a writer.
void StoredPaneTest::backupNamesAreCheckedWithoutReadingThem_data()
{
    QTest::addColumn<int>("takenByFiles"); // "Top.txt.bak" and on hold other files
    QTest::addColumn<bool>("devices");     // the first two names are a link to /dev/zero and a pipe
    QTest::addColumn<QString>("keptAs");   // empty: no name is free and nothing is replaced
    QTest::newRow("a link to /dev/zero and a pipe") << 0 << true << QStringLiteral("Top.txt.3.bak");
    QTest::newRow("every name taken") << 1000 << false << QString();
}

void StoredPaneTest::backupNamesAreCheckedWithoutReadingThem()
{
    QFETCH(int, takenByFiles);
    QFETCH(bool, devices);
    QFETCH(QString, keptAs);
    GuiTestFolder folder;
    const QByteArray cut("{\\rtf1 cut");
    folder.writeFile(top, cut);
    // The first name has no number and later ones do: 1 gives Top.txt.bak, and 2 gives
    // Top.txt.2.bak.
    const auto backupName = [](int number) {
        return number == 1 ? QStringLiteral("Top.txt.bak") : QStringLiteral("Top.txt.%1.bak").arg(number);
    };
    for (int number = 1; number <= takenByFiles; ++number)
        folder.writeFile(backupName(number), "another file");
    if (devices) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(backupName(1))));
        // mkfifo returns 0 on success. The pipe holds name 2, so the first free name becomes 3.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(backupName(2))).constData(), 0644), 0);
    }

    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.pane(Pane::Upper).editor()->setPlainText(QStringLiteral("new words"));
    // Drops the start message about the kept copy, so that only what close() shows is counted.
    MessageBox::clearShown();
    const bool closed = window.close();
    QCOMPARE(closed, !keptAs.isEmpty());
    if (closed) {
        QCOMPARE(folder.readFile(keptAs), cut);
        QCOMPARE(textOfFile(folder, top), QStringLiteral("new words"));
    } else {
        // Asked, naming the names that are taken; the pane's file and every copy as they were.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("Top.txt.1000.bak")));
        QCOMPARE(folder.readFile(top), cut);
        QCOMPARE(folder.readFile(backupName(1000)), QByteArray("another file"));
        // The search stops at 1000: nothing is created under the next number.
        QVERIFY(!folder.exists(backupName(1001)));
        // A refused close keeps the unsaved text in the pane.
        QCOMPARE(paneText(window, Pane::Upper), QStringLiteral("new words"));
    }
}

void StoredPaneTest::fullPaneComesBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("leastFileSize");
    // Rich text spends bytes on every line break: the file is larger than the plain text limit.
    QString shortLines;
    // Each line is 11 characters, so the loop stops at just over 9 Mi characters.
    while (shortLines.size() < 9 * 1024 * 1024)
        shortLines += QStringLiteral("short line\n");
    shortLines.chop(1);
    // The written file must exceed 10 MiB for this row to reach the size it means to test.
    QTest::newRow("9 MB of short lines") << shortLines << qint64(10 * 1024 * 1024);
    // Each character outside Windows-1252 takes several bytes.
    QString greek;
    while (greek.size() < 4 * 1024 * 1024)
        greek += QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1 ");
    QTest::newRow("4 MB of Greek") << greek << qint64(10 * 1024 * 1024);
}

void StoredPaneTest::fullPaneComesBack()
{
    QFETCH(QString, text);
    QFETCH(qint64, leastFileSize);
    GuiTestFolder folder;
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        window.pane(Pane::Upper).editor()->setPlainText(text);
        QVERIFY(window.close());
    }
    // Proves the file really is above the given size, so the reread below covers a large file the
    // program wrote itself.
    QVERIFY(QFileInfo(folder.filePath(top)).size() > leastFileSize);
    QVERIFY(MessageBox::shown().isEmpty());
    MainWindow again(folder.settings(), folder.folder(), folder.analyzer());
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(shownTexts().join(QLatin1Char('\n'))));
    // QVERIFY is used instead of QCOMPARE, which would print megabytes of both texts on failure.
    QVERIFY(again.pane(Pane::Upper).document()->toPlainText() == text);
}

void StoredPaneTest::whatTheUserSeesSurvivesARestart_data()
{
    QTest::addColumn<bool>("rich");
    QTest::newRow("pasted rich text") << true;
    QTest::newRow("pasted plain text") << false;
}

// Pastes through the pane's own pasteAction, records seen(), then restarts and requires the same
// rendering.
void StoredPaneTest::whatTheUserSeesSurvivesARestart()
{
    QFETCH(bool, rich);
    GuiTestFolder folder;
    QString before;
    {
        MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // setMimeData hands the object to the clipboard, which takes ownership of it.
        auto* data = new QMimeData;
        const QString plain
            = QStringLiteral("Typed at the pane's size, line one\nline two\twith a tab\n\nafter an empty line");
        data->setText(plain);
        if (rich) {
            // Covers bold, a text colour, a background, a line break inside a paragraph, and sizes
            // given in points and in pixels.
            data->setHtml(
                QStringLiteral("<p>Normal <b>bold</b> <span style=\"color:#c00000\">red</span> "
                               "<span style=\"background-color:#ffff00\">marked</span><br>after a line break</p>"
                               "<p><span style=\"font-family:'Courier New'; font-size:15pt\">fifteen points</span> "
                               "<span style=\"font-size:14px\">fourteen pixels</span></p>"));
        }
        QApplication::clipboard()->setMimeData(data);
        TextPane& pane = window.pane(Pane::Upper);
        pane.findChild<QAction*>(QStringLiteral("pasteAction"))->trigger();
        before = seen(pane);
        QVERIFY(!pane.document()->isEmpty());
        QVERIFY(window.close());
    }
    MainWindow again(folder.settings(), folder.folder(), folder.analyzer());
    QCOMPARE(seen(again.pane(Pane::Upper)), before);
}

// One unbroken word of a million characters in Top.txt must not freeze the window at start: the
// limit below only guards against the minutes that wrapping at word boundaries takes.
void StoredPaneTest::longWordAtStartDoesNotFreezeTheWindow()
{
    GuiTestFolder folder;
    // One unbroken 1 MiB word, with no space at which to wrap.
    folder.writeFile(top, QByteArray(1024 * 1024, 'w'));
    QElapsedTimer timer;
    timer.start();
    MainWindow window(folder.settings(), folder.folder(), folder.analyzer());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Asking for documentSize forces the layout to run now, so its cost is counted within the
    // timer.
    window.pane(Pane::Upper).document()->documentLayout()->documentSize();
    QApplication::processEvents();
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // characterCount includes the document's closing paragraph separator, hence the + 1.
    QCOMPARE(window.pane(Pane::Upper).document()->characterCount(), 1024 * 1024 + 1);
    // The upper pane switches to WrapAnywhere for this content, while the lower pane keeps its
    // default mode.
    QCOMPARE(window.pane(Pane::Upper).editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(window.pane(Pane::Lower).editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QTEST_MAIN(StoredPaneTest)
#include "StoredPane_test.moc"
