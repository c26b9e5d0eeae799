/*
 * Builds one editing pane, a toolbar of actions above a PaneEditor, wired so that toolbar buttons,
 * the context menu and dropped files all end in the same few methods. Opening a file reads it into
 * a scratch document and hands it to replaceContent, then remembers the file's name and trimmed
 * text so that openedFileName can tell whether the pane still holds that file. Saving writes RTF
 * or UTF-8 text through FileWriter. The text colour is kept as a ColorValue and applied again to
 * the editor's palette when the palette changes.
 */
#include "app/mainwindow/TextPane.h"

#include "app/mainwindow/PaneEditor.h"
#include "app/mainwindow/ToolbarIcons.h"
#include "desktop/documents/RtfWriter.h"
#include "desktop/documents/TextFileReader.h"
#include "desktop/panes/EditorKeys.h"
#include "desktop/panes/OverlongWordWrap.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/storage/FileWriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quendry {

TextPane::TextPane(Pane pane, QWidget* parent)
    : QWidget(parent)
    , m_pane(pane)
    , m_toolbar(new QToolBar(this))
    , m_editor(new PaneEditor(this))
{
    const bool upper = pane == Pane::Upper;
    setObjectName(upper ? QStringLiteral("upperPane") : QStringLiteral("lowerPane"));
    m_editor->setObjectName(upper ? QStringLiteral("upperEditor") : QStringLiteral("lowerEditor"));
    m_toolbar->setObjectName(upper ? QStringLiteral("upperToolbar") : QStringLiteral("lowerToolbar"));

    m_toolbar->setFixedHeight(toolbarHeight);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);

    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    m_editor->setFont(font);
    m_editor->setAcceptRichText(true);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The editor's own menu is replaced by the one createContextMenu builds on each request.
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, &TextPane::showContextMenu);
    new OverlongWordWrap(m_editor);
    new EditorKeys(m_editor);
    // Queued: the drop is over, and its source free again, before the pane asks or tells anything.
    connect(static_cast<PaneEditor*>(m_editor), &PaneEditor::filesDropped, this, &TextPane::openDroppedFiles,
        Qt::QueuedConnection);

    QAction* clear = addToolbarAction(ToolbarIcons::clear(), QStringLiteral("Clear"), QStringLiteral("clearAction"));
    connect(clear, &QAction::triggered, this, &TextPane::clearText);
    QAction* copy
        = addToolbarAction(ToolbarIcons::copy(), QStringLiteral("Copy to Clipboard"), QStringLiteral("copyAction"));
    connect(copy, &QAction::triggered, m_editor, &QTextEdit::copy);
    QAction* paste = addToolbarAction(
        ToolbarIcons::paste(), QStringLiteral("Paste from Clipboard"), QStringLiteral("pasteAction"));
    connect(paste, &QAction::triggered, m_editor, &QTextEdit::paste);
    QAction* undo = addToolbarAction(ToolbarIcons::undo(), QStringLiteral("Undo"), QStringLiteral("undoAction"));
    connect(undo, &QAction::triggered, m_editor, &QTextEdit::undo);

    // A plain widget as a spacer; it is not a tool button, so focusOrder leaves it out.
    auto* gap = new QWidget(m_toolbar);
    gap->setFixedWidth(8);
    m_toolbar->addWidget(gap);

    QAction* saveSample = addToolbarAction(
        ToolbarIcons::saveSample(), QStringLiteral("Save sample as..."), QStringLiteral("saveSampleAction"));
    connect(saveSample, &QAction::triggered, this, [this] { emit saveSampleRequested(m_pane); });

    auto* secondGap = new QWidget(m_toolbar);
    secondGap->setFixedWidth(8);
    m_toolbar->addWidget(secondGap);
    m_openAction = addToolbarAction(ToolbarIcons::open(), QStringLiteral("Open..."), QStringLiteral("openAction"));
    connect(m_openAction, &QAction::triggered, this, &TextPane::chooseFileToOpen);
    m_saveAsAction
        = addToolbarAction(ToolbarIcons::saveAs(), QStringLiteral("Save as..."), QStringLiteral("saveAsAction"));
    connect(m_saveAsAction, &QAction::triggered, this, &TextPane::chooseFileToSave);
    // The key is shown in the platform's native notation, so the tooltip reads, for example,
    // "Open... (Ctrl+O)" on Windows.
    m_openAction->setToolTip(QStringLiteral("Open... (%1)").arg(openKey().toString(QKeySequence::NativeText)));
    m_saveAsAction->setToolTip(QStringLiteral("Save as... (%1)").arg(saveAsKey().toString(QKeySequence::NativeText)));
    // The toolbar's buttons are reached with Tab like the other buttons of the window, before the
    // editor below them.
    for (QWidget* control : focusOrder())
        control->setFocusPolicy(control == m_editor ? m_editor->focusPolicy() : Qt::TabFocus);
    // Chains each control to the next, so Tab goes through the buttons in toolbar order and ends
    // in the editor.
    const QList<QWidget*> order = focusOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_editor->setAccessibleName(accessibleName(pane));
    m_editor->setAccessibleDescription(
        QStringLiteral("Tab moves on, Ctrl+Tab types a tab; the Menu key or Shift+F10 opens the pane's commands."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_editor, 1);

    // Applies the default window-text colour once, so the editor follows the palette from the
    // start.
    applyTextColor();
}

QString TextPane::accessibleName(Pane pane)
{
    return pane == Pane::Upper ? QStringLiteral("First text") : QStringLiteral("Second text");
}

QList<QWidget*> TextPane::focusOrder() const
{
    QList<QWidget*> order;
    for (QAction* action : m_toolbar->actions()) {
        // widgetForAction also returns the spacer widgets, and the cast drops them, so only real
        // buttons are listed.
        if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(action)))
            order.append(button);
    }
    order.append(m_editor);
    return order;
}

QTextDocument* TextPane::document() const
{
    return m_editor->document();
}

void TextPane::setTextColor(ColorValue color)
{
    m_textColor = color;
    applyTextColor();
}

QMenu* TextPane::createContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(
        m_pane == Pane::Upper ? QStringLiteral("upperContextMenu") : QStringLiteral("lowerContextMenu"));
    menu->addAction(QStringLiteral("Отменить"), m_editor, &QTextEdit::undo);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Вырезать"), m_editor, &QTextEdit::cut);
    // The upper pane copies the selection as plain text only; the lower pane uses the editor's own
    // copy.
    if (m_pane == Pane::Upper)
        menu->addAction(QStringLiteral("Копировать"), this, &TextPane::copySelectionAsPlainText);
    else
        menu->addAction(QStringLiteral("Копировать"), m_editor, &QTextEdit::copy);
    menu->addAction(QStringLiteral("Вставить"), m_editor, &QTextEdit::paste);
    menu->addAction(QStringLiteral("Удалить"), this, &TextPane::deleteSelection);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Выделить всё"), m_editor, &QTextEdit::selectAll);
    menu->addSeparator();
    // These are the toolbar's own actions, so the menu entries trigger the same slots and show the
    // same tooltips.
    menu->addAction(m_openAction);
    menu->addAction(m_saveAsAction);
    return menu;
}

QString TextPane::openedFileName() const
{
    // An empty name, or an opened text that was all blanks, yields no name.
    if (m_openedFileName.isEmpty() || m_openedText.isEmpty())
        return {};
    // Both sides are trimmed, so blank lines added or removed at either end keep the name while
    // any other edit drops it; opening "a.txt" and then appending a newline still returns "a.txt".
    return m_editor->document()->toPlainText().trimmed() == m_openedText ? m_openedFileName : QString();
}

void TextPane::clearText()
{
    m_openedFileName.clear();
    // Through a cursor rather than QTextEdit::clear(), which would also wipe the undo history.
    // The new text typed afterwards starts plain, not in the removed text's format.
    QTextCursor cursor(m_editor->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.endEditBlock();
    // The editor's current format is reset as well, since the cursor above is separate from the
    // editor's own.
    m_editor->setCurrentCharFormat(QTextCharFormat());
}

void TextPane::replaceContent(const QTextDocument& source)
{
    // The name is forgotten here; openFile sets it again only after this returns, so that order
    // must stay.
    m_openedFileName.clear();
    QTextCursor cursor(m_editor->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The first paragraph takes the source's paragraph and character format, not the old text's.
    const QTextBlock first = source.firstBlock();
    cursor.setBlockFormat(first.blockFormat());
    cursor.setBlockCharFormat(first.charFormat());
    cursor.insertFragment(QTextDocumentFragment(&source));
    cursor.endEditBlock();
    // Moves the editor's cursor to the start so the view begins at the top of the new text.
    m_editor->moveCursor(QTextCursor::Start);
}

bool TextPane::openFile(const QString& path)
{
    // A scratch document, so a failed read leaves the pane and its undo history untouched.
    QTextDocument read;
    const TextFileReader::Result result = TextFileReader::read(path, read);
    if (result.error) {
        MessageBox::error(this, *result.error);
        return false;
    }
    replaceContent(read);
    m_openedFileName = QFileInfo(path).fileName();
    // Stored trimmed, in the form openedFileName compares against.
    m_openedText = m_editor->document()->toPlainText().trimmed();
    // The partial text is already in the pane when the warning is shown.
    if (result.incomplete)
        MessageBox::warning(
            this, *result.incomplete + QStringLiteral("\n\nThe pane shows the text that could be read."));
    return true;
}

void TextPane::chooseFileToOpen()
{
    const QString path = FileDialogs::openFileName(this, QStringLiteral("Open"), FileDialogs::openTextFilter());
    // An empty path is taken as nothing chosen.
    if (!path.isEmpty())
        openFile(path);
}

void TextPane::chooseFileToSave()
{
    const QString path = FileDialogs::saveFileName(this, QStringLiteral("Save as"), FileDialogs::saveTextFilter());
    if (path.isEmpty())
        return;
    if (const auto error = saveToFile(path))
        MessageBox::error(this, *error);
}

std::optional<QString> TextPane::saveToFile(const QString& path) const
{
    QByteArray bytes;
    // Matched case-insensitively, so "notes.RTF" is written as rich text too.
    if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) {
        bytes = RtfWriter().write(*m_editor->document());
    } else {
        // The raw text keeps no-break spaces, which toPlainText() would turn into spaces.
        QString text = m_editor->document()->toRawText();
        // toRawText marks paragraph ends with U+2029 and soft line breaks with U+2028; both become
        // '\n', so the file has ordinary line ends.
        text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
        text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
        bytes = text.toUtf8();
    }
    // The writer's reason is wrapped with the path, so the message names the file.
    if (auto reason = FileWriter::replace(path, bytes))
        return FileWriter::cannotWrite(path, *reason);
    return std::nullopt;
}

void TextPane::openDroppedFiles(const QStringList& paths)
{
    // An empty list and a list of several files are both refused, and the pane is left unchanged.
    if (paths.size() != 1) {
        MessageBox::error(this, QStringLiteral("Drop one file at a time: a pane holds one text."));
        return;
    }
    openFile(paths.first());
}

void TextPane::copySelectionAsPlainText()
{
    QApplication::clipboard()->setText(m_editor->textCursor().selection().toPlainText());
}

void TextPane::deleteSelection()
{
    // The returned cursor is a copy but edits the same document; with no selection nothing is
    // removed.
    m_editor->textCursor().removeSelectedText();
}

void TextPane::changeEvent(QEvent* event)
{
    // A desktop colour is taken from the palette, so it must follow a change of theme.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        && m_textColor.followsPalette()) {
        applyTextColor();
    }
    QWidget::changeEvent(event);
}

void TextPane::showContextMenu(const QPoint& position)
{
    QMenu* menu = createContextMenu();
    // popup returns at once, so the menu deletes itself when it closes instead of being freed
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The position arrives in the viewport's coordinates, hence the mapping from the viewport.
    menu->popup(m_editor->viewport()->mapToGlobal(position));
}

void TextPane::applyTextColor()
{
    QPalette palette = m_editor->palette();
    // Only the Text role is replaced. A desktop colour is resolved against the current application
    // palette, so calling this again after a theme change picks up the new colour.
    palette.setColor(QPalette::Text, m_textColor.toColor(QApplication::palette()));
    m_editor->setPalette(palette);
}

QAction* TextPane::addToolbarAction(const QIcon& icon, const QString& hint, const QString& objectName)
{
    QAction* action = m_toolbar->addAction(icon, hint);
    // The tooltip repeats the hint, so hovering shows the action's name.
    action->setToolTip(hint);
    action->setObjectName(objectName);
    return action;
}

} // namespace quendry
