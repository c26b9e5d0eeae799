/*
 * Drives TextPane through its toolbar actions, context menu, keyboard and synthetic drag and drop,
 * then checks the document, the clipboard, the word-wrap mode and the message boxes recorded by
 * MessageBox. File choices come from FileDialogs::setNextAnswer, which is called before the open
 * or save action fires. Each test that checks messages calls MessageBox::clearShown first, so
 * earlier tests leave nothing in the record. Data-driven tests repeat the same steps for the upper
 * and lower pane, or for menu against toolbar, through QFETCH columns. Files go into a
 * QTemporaryDir that is removed when the test returns.
 */
#include "app/mainwindow/TextPane.h"
#include "desktop/panes/OverlongWordWrap.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "tests/support/GuiTestFolder.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

using namespace quendry;

// Registers Pane with the meta-type system, so it can serve as a QTest data column and be read
// back from a QSignalSpy argument with value<Pane>().
Q_DECLARE_METATYPE(quendry::Pane)

namespace {

// Returns the context-menu action whose text equals the caption exactly. The captions are the
// pane's own, partly in Russian. A missing one ends the whole run through qFatal instead of
// failing a single test.
QAction* menuEntry(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == caption)
            return action;
    }
    qFatal("no menu entry %s", qPrintable(caption));
}

// Finds the action by object name among the pane's descendants, so tests depend on names such as
// "copyAction" and not on toolbar order. A missing name ends the run.
QAction* toolbarAction(TextPane& pane, const char* name)
{
    auto* action = pane.findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        qFatal("no toolbar action %s", name);
    return action;
}

// A pane holding "plain " followed by "bold" in bold, all selected.
void fillWithFormattedText(TextPane& pane)
{
    // The cursor starts at position 0, so the second insert lands after "plain " and only the four
    // characters of "bold" get the bold weight. The copy tests rely on the select-all that
    // follows.
    QTextCursor cursor(pane.document());
    cursor.insertText(QStringLiteral("plain "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("bold"), bold);
    pane.editor()->selectAll();
}

// Returns an empty array when the file cannot be opened, so a missing saved file shows up as a
// byte mismatch in the comparison.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Ends the run if the file cannot be opened or is written short, since every later check assumes
// these exact bytes are on disk.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

// Drags the files onto the pane's editor and drops them, as a file manager would.
void dropFiles(TextPane& pane, const QStringList& paths)
{
    // The enter, move and drop events go to the editor's viewport, which is where QTextEdit
    // receives drag events. They are sent in that order, because a drop normally follows an
    // accepted enter. All three use the viewport's centre and a copy action.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    QWidget* target = pane.editor()->viewport();
    const QPoint point = target->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The pane must accept the drop; otherwise the file was never offered to it.
    QVERIFY(drop.isAccepted());
}

// Gathers the text of each message box recorded since the last clearShown.
QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::shown())
        texts.append(shown.text);
    return texts;
}

} // namespace

class TextPaneTest : public QObject {
    Q_OBJECT

private slots:
    // prepareGuiTests runs once, before the first test of the class.
    void initTestCase() { test::prepareGuiTests(); }
    void contextMenuCaptions_data();
    void contextMenuCaptions();
    void toolbarHints();
    void copying_data();
    void copying();
    void upperMenuCopyWithoutSelectionEmptiesTheClipboard();
    void clearCanBeUndone();
    void deleteLeavesTheClipboardAlone();
    void fontAndColor();
    void openReplacesTheTextAsOneEdit_data();
    void openReplacesTheTextAsOneEdit();
    void openRefusesWhatIsNoText_data();
    void openRefusesWhatIsNoText();
    void saveAsWritesByExtension_data();
    void saveAsWritesByExtension();
    void saveAsNamesTheFileItCannotWrite();
    void droppedFileIsOpened();
    void droppingSeveralFilesSaysSo();
    void pastedLongWordWrapsAnywhere();
};

void TextPaneTest::contextMenuCaptions_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::newRow("upper") << Pane::Upper;
    QTest::newRow("lower") << Pane::Lower;
}

// Both panes must build the same menu. Separators are recorded as "-", so the comparison also
// checks where the groups split, and it checks that Open and Save as follow the editing entries.
void TextPaneTest::contextMenuCaptions()
{
    QFETCH(Pane, pane);
    TextPane textPane(pane);
    std::unique_ptr<QMenu> menu(textPane.createContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    const QStringList expected{QStringLiteral("Отменить"), QStringLiteral("-"), QStringLiteral("Вырезать"),
        QStringLiteral("Копировать"), QStringLiteral("Вставить"), QStringLiteral("Удалить"), QStringLiteral("-"),
        QStringLiteral("Выделить всё"), QStringLiteral("-"), QStringLiteral("Open..."), QStringLiteral("Save as...")};
    QCOMPARE(captions, expected);
}

void TextPaneTest::toolbarHints()
{
    TextPane pane(Pane::Upper);
    QCOMPARE(toolbarAction(pane, "clearAction")->toolTip(), QStringLiteral("Clear"));
    QCOMPARE(toolbarAction(pane, "copyAction")->toolTip(), QStringLiteral("Copy to Clipboard"));
    QCOMPARE(toolbarAction(pane, "pasteAction")->toolTip(), QStringLiteral("Paste from Clipboard"));
    QCOMPARE(toolbarAction(pane, "undoAction")->toolTip(), QStringLiteral("Undo"));
    // With the keys the window gives them.
    QCOMPARE(toolbarAction(pane, "openAction")->toolTip(), QStringLiteral("Open... (Ctrl+O)"));
    QCOMPARE(toolbarAction(pane, "saveAsAction")->toolTip(), QStringLiteral("Save as... (Ctrl+Shift+S)"));
    // The save-sample action is checked through its signal alone: one saveSampleRequested carrying
    // Pane::Upper.
    QAction* save = toolbarAction(pane, "saveSampleAction");
    QCOMPARE(save->toolTip(), QStringLiteral("Save sample as..."));

    QSignalSpy requested(&pane, &TextPane::saveSampleRequested);
    save->trigger();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().value<Pane>(), Pane::Upper);
}

void TextPaneTest::copying_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("keepsFormatting");

    // Only the upper pane's context-menu copy drops formatting. The lower pane's menu and both
    // toolbar buttons put HTML on the clipboard along with the plain text.
    QTest::newRow("upper menu copy is plain") << Pane::Upper << true << false;
    QTest::newRow("lower menu copy keeps formatting") << Pane::Lower << true << true;
    QTest::newRow("upper toolbar copy keeps formatting") << Pane::Upper << false << true;
    QTest::newRow("lower toolbar copy keeps formatting") << Pane::Lower << false << true;
}

void TextPaneTest::copying()
{
    QFETCH(Pane, pane);
    QFETCH(bool, fromMenu);
    QFETCH(bool, keepsFormatting);

    TextPane source(pane);
    fillWithFormattedText(source);
    // Clearing first means that any mimeData found afterwards came from this copy.
    QApplication::clipboard()->clear();
    if (fromMenu) {
        std::unique_ptr<QMenu> menu(source.createContextMenu());
        menuEntry(*menu, QStringLiteral("Копировать"))->trigger();
    } else {
        toolbarAction(source, "copyAction")->trigger();
    }
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // The plain text is the same in every row; only hasHtml tells the rows apart.
    QCOMPARE(copied->text(), QStringLiteral("plain bold"));
    QCOMPARE(copied->hasHtml(), keepsFormatting);

    // Pasting into the other pane shows whether the bold survived.
    TextPane target(pane == Pane::Upper ? Pane::Lower : Pane::Upper);
    // The target is a fresh, empty pane, so the pasted text becomes its whole document.
    toolbarAction(target, "pasteAction")->trigger();
    QCOMPARE(target.document()->toPlainText(), QStringLiteral("plain bold"));
    QTextCursor cursor(target.document());
    // At the end position, charFormat reports the format of the character before the cursor, the
    // final "d" of "bold". Its weight is therefore bold only if the formatting came through.
    cursor.movePosition(QTextCursor::End);
    QCOMPARE(cursor.charFormat().fontWeight() == QFont::Bold, keepsFormatting);
}

// With nothing selected, the upper pane's menu copy still replaces the clipboard, leaving it empty
// rather than holding "was here".
void TextPaneTest::upperMenuCopyWithoutSelectionEmptiesTheClipboard()
{
    QApplication::clipboard()->setText(QStringLiteral("was here"));
    TextPane pane(Pane::Upper);
    pane.editor()->setPlainText(QStringLiteral("some text"));
    std::unique_ptr<QMenu> menu(pane.createContextMenu());
    menuEntry(*menu, QStringLiteral("Копировать"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

void TextPaneTest::clearCanBeUndone()
{
    TextPane upper(Pane::Upper);
    fillWithFormattedText(upper);
    // Clear empties the document but leaves a step on the undo stack.
    toolbarAction(upper, "clearAction")->trigger();
    QVERIFY(upper.document()->isEmpty());

    // Text typed after clearing is plain again.
    QTest::keyClicks(upper.editor(), QStringLiteral("new"));
    QTextCursor cursor(upper.document());
    cursor.movePosition(QTextCursor::End);
    QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);

    // Undo runs backwards. The first step removes the typed "new", which shows the three key
    // clicks form one step. The second step brings back the text the clear removed, "plain bold".
    toolbarAction(upper, "undoAction")->trigger();
    QVERIFY(upper.document()->isEmpty());
    toolbarAction(upper, "undoAction")->trigger();
    QCOMPARE(upper.document()->toPlainText(), QStringLiteral("plain bold"));
}

void TextPaneTest::deleteLeavesTheClipboardAlone()
{
    QApplication::clipboard()->setText(QStringLiteral("keep me"));
    TextPane pane(Pane::Lower);
    pane.editor()->setPlainText(QStringLiteral("one two three"));
    QTextCursor cursor(pane.document());
    // Positions 3 to 7 select " two", the space and three letters, so deleting them leaves "one
    // three".
    cursor.setPosition(3);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    pane.editor()->setTextCursor(cursor);
    std::unique_ptr<QMenu> menu(pane.createContextMenu());
    menuEntry(*menu, QStringLiteral("Удалить"))->trigger();
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("one three"));
    // Delete only removes the text; the clipboard set before it still holds "keep me".
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("keep me"));
    // The same menu object is used again after the delete, and its Undo reverses the deletion in
    // one step.
    menuEntry(*menu, QStringLiteral("Отменить"))->trigger();
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("one two three"));
}

void TextPaneTest::fontAndColor()
{
    TextPane pane(Pane::Lower);
    // The lower pane's editor uses an 11-pixel Verdana and starts in the window-text colour. A
    // colour set afterwards appears in the editor palette's Text role.
    QCOMPARE(pane.editor()->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(pane.editor()->font().pixelSize(), 11);
    QCOMPARE(pane.textColor(), ColorValue::windowText());
    pane.setTextColor(ColorValue::fromRgb(0, 128, 0));
    QCOMPARE(pane.editor()->palette().color(QPalette::Text), QColor(0, 128, 0));
}

void TextPaneTest::openReplacesTheTextAsOneEdit_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("toolbar") << false;
    QTest::newRow("context menu") << true;
}

void TextPaneTest::openReplacesTheTextAsOneEdit()
{
    QFETCH(bool, fromMenu);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("letter.txt"));
    // The file holds UTF-8 text with a CRLF line end. The expected document text below has a
    // single newline in its place.
    writeBytes(path, "na\xc3\xafve caf\xc3\xa9\r\n\xd0\x96");
    MessageBox::clearShown();
    TextPane pane(Pane::Upper);
    // The pane starts with formatted text, so the undo below can prove that the formatting
    // returns.
    fillWithFormattedText(pane);

    // The chooser answers with this path when the open action asks for a file.
    FileDialogs::setNextAnswer(path);
    if (fromMenu) {
        std::unique_ptr<QMenu> menu(pane.createContextMenu());
        menuEntry(*menu, QStringLiteral("Open..."))->trigger();
    } else {
        toolbarAction(pane, "openAction")->trigger();
    }
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("naïve café\nЖ"));
    // A successful open shows no message box.
    QVERIFY(MessageBox::shown().isEmpty());

    // One undo brings back the text and its formatting.
    toolbarAction(pane, "undoAction")->trigger();
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("plain bold"));
    QTextCursor cursor(pane.document());
    // Position 8 falls inside "bold" (characters 6 to 9), and charFormat there reads the format of
    // character 7, an "o".
    cursor.setPosition(8);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));

    // Cancelling the chooser changes nothing.
    toolbarAction(pane, "openAction")->trigger();
    // No answer was set for this second open, and the document keeps its restored text.
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("plain bold"));
}

void TextPaneTest::openRefusesWhatIsNoText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // 20 * 1024 * 1024 gives 20,971,520 bytes of one letter, so it is refused for its size alone.
    // The binary row is short but is not text.
    QTest::newRow("20 MB") << QByteArray(20 * 1024 * 1024, 'w') << QStringLiteral("too large");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QStringLiteral("not a text file");
}

void TextPaneTest::openRefusesWhatIsNoText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picked.txt"));
    writeBytes(path, bytes);
    MessageBox::clearShown();
    TextPane pane(Pane::Lower);
    // This text must come through the refused open unchanged.
    pane.editor()->setPlainText(QStringLiteral("stays"));

    FileDialogs::setNextAnswer(path);
    toolbarAction(pane, "openAction")->trigger();
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("stays"));
    QCOMPARE(MessageBox::shown().size(), 1);
    // The single message must name both the path and the reason; if either check fails, the
    // message text is printed.
    QVERIFY2(MessageBox::shown().first().text.contains(path), qPrintable(MessageBox::shown().first().text));
    QVERIFY2(MessageBox::shown().first().text.contains(says), qPrintable(MessageBox::shown().first().text));
}

void TextPaneTest::saveAsWritesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<QString>("saved");
    // Each row pairs the name given to the chooser with the file expected on disk. The .rtf check
    // ignores case, and a name without an extension gets .txt.
    QTest::newRow("rich text") << "out.rtf" << true << "out.rtf";
    QTest::newRow("rich text, capitals") << "OUT.RTF" << true << "OUT.RTF";
    QTest::newRow("plain text") << "out.txt" << false << "out.txt";
    // The chooser's first type, plain text, gives its extension.
    QTest::newRow("no extension") << "out" << false << "out.txt";
}

void TextPaneTest::saveAsWritesByExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, rich);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    // path is where the file should land, which can differ from the name handed to the chooser.
    const QString path = folder.filePath(saved);
    MessageBox::clearShown();
    TextPane pane(Pane::Upper);
    QTextCursor cursor(pane.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The document mixes a bold first word, a no-break space, non-Latin letters and a second
    // paragraph, so both writers are tested on more than ASCII.
    cursor.insertText(QStringLiteral("na\u00efve"), bold);
    cursor.insertText(QStringLiteral("\u00a0caf\u00e9 \u0416"), QTextCharFormat());
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second"));

    FileDialogs::setNextAnswer(folder.filePath(name));
    toolbarAction(pane, "saveAsAction")->trigger();
    QVERIFY(MessageBox::shown().isEmpty());
    const QByteArray bytes = fileBytes(path);
    if (!rich) {
        // Plain text is UTF-8. The paragraph break becomes a single line feed, and the no-break
        // space keeps its two-byte form instead of turning into a space.
        QCOMPARE(bytes,
            QByteArray("na\xc3\xafve\xc2\xa0"
                       "caf\xc3\xa9 \xd0\x96\nsecond"));
        return;
    }
    // For rich text only the RTF header is checked here; the content is checked by opening the
    // file again.
    QVERIFY(bytes.startsWith("{\\rtf1"));
    // Opened again, it is what was saved, formatting included.
    TextPane reopened(Pane::Lower);
    QVERIFY(reopened.openFile(path));
    // toRawText keeps the no-break space, which toPlainText would turn into an ordinary space, so
    // the comparison covers it.
    QCOMPARE(reopened.document()->toRawText(), pane.document()->toRawText());
    QTextCursor check(reopened.document());
    // Position 2 reads the format of the "a" in the bold "naïve".
    check.setPosition(2);
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));
}

void TextPaneTest::saveAsNamesTheFileItCannotWrite()
{
    QTemporaryDir folder;
    // The parent folder does not exist, so the write fails, and the error box must carry the full
    // path.
    const QString path = folder.filePath(QStringLiteral("no such folder/out.txt"));
    MessageBox::clearShown();
    TextPane pane(Pane::Upper);
    pane.editor()->setPlainText(QStringLiteral("text"));
    FileDialogs::setNextAnswer(path);
    toolbarAction(pane, "saveAsAction")->trigger();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Error);
    QVERIFY(MessageBox::shown().first().text.contains(path));
}

void TextPaneTest::droppedFileIsOpened()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dropped.rtf"));
    // The RTF holds "dropped " and an italic "text", which read together as "dropped text" in
    // plain text.
    writeBytes(path, "{\\rtf1 dropped {\\i text}}");
    MessageBox::clearShown();
    TextPane pane(Pane::Lower);
    pane.editor()->setPlainText(QStringLiteral("before"));
    // The pane is shown and exposed before the drop, so the events reach a window on screen.
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));

    dropFiles(pane, {path});
    // QTRY_COMPARE keeps polling, so the open may finish after the drop event returns.
    QTRY_COMPARE(pane.document()->toPlainText(), QStringLiteral("dropped text"));
    QVERIFY(MessageBox::shown().isEmpty());
    // Ctrl+Z in the editor undoes the whole open in one step.
    QTest::keyClick(pane.editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("before"));
}

void TextPaneTest::droppingSeveralFilesSaysSo()
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("a.txt"));
    const QString second = folder.filePath(QStringLiteral("b.txt"));
    writeBytes(first, "a");
    writeBytes(second, "b");
    MessageBox::clearShown();
    TextPane pane(Pane::Upper);
    pane.editor()->setPlainText(QStringLiteral("before"));
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));

    // Two files are refused as a whole: one message mentions "one file", and the old text stays in
    // place.
    dropFiles(pane, {first, second});
    QTRY_COMPARE(MessageBox::shown().size(), 1);
    QVERIFY(shownTexts().first().contains(QStringLiteral("one file")));
    QCOMPARE(pane.document()->toPlainText(), QStringLiteral("before"));
}

// One unbroken word of a million characters, pasted, must not freeze the window: the limit
// below only guards against the minutes that wrapping at word boundaries takes.
void TextPaneTest::pastedLongWordWrapsAnywhere()
{
    TextPane pane(Pane::Upper);
    // A pane 500 pixels wide gives the width check below a known bound.
    pane.resize(500, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(pane.editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    QElapsedTimer timer;
    timer.start();
    // 1024 * 1024 gives 1,048,576 "x" characters with no space, one word the pane must wrap.
    QApplication::clipboard()->setText(QString(1024 * 1024, QLatin1Char('x')));
    toolbarAction(pane, "pasteAction")->trigger();
    // Asking the layout for the document size forces the whole text to be laid out now, so the
    // timer measures that work too.
    pane.document()->documentLayout()->documentSize();
    QApplication::processEvents();
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // characterCount includes the paragraph separator, hence 1,048,577.
    QCOMPARE(pane.document()->characterCount(), 1024 * 1024 + 1);
    QCOMPARE(pane.editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    // The lines wrap: the pane is no wider than it was.
    QVERIFY(pane.document()->documentLayout()->documentSize().width() < 1000);

    // Once the long word is gone, words wrap at their boundaries again.
    toolbarAction(pane, "clearAction")->trigger();
    // The mode follows the document's content, not just pastes. Clearing removes the long run and
    // word wrapping returns, while undoing the clear brings back both the run and WrapAnywhere.
    QCOMPARE(pane.editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    toolbarAction(pane, "undoAction")->trigger();
    QCOMPARE(pane.editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    // A run just short of the limit keeps wrapping at word boundaries.
    pane.editor()->setPlainText(QString(OverlongWordWrap::overlongRun, QLatin1Char('y')) + QStringLiteral(" z"));
    // A run of exactly overlongRun letters followed by a space keeps word wrapping. A fresh cursor
    // sits at position 0, so the next "y" joins the run, makes it overlongRun + 1 long and
    // switches the mode.
    QCOMPARE(pane.editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextCursor(pane.document()).insertText(QStringLiteral("y"));
    QCOMPARE(pane.editor()->wordWrapMode(), QTextOption::WrapAnywhere);
}

// QTEST_MAIN builds the QApplication these widget tests need and runs the private slots in
// declaration order.
QTEST_MAIN(TextPaneTest)
#include "TextPane_test.moc"
