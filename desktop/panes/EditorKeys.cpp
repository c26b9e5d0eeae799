/*
 * Filters key presses on one editor. With setTabChangesFocus, a plain Tab moves the focus.
 * Ctrl+Tab is caught here to insert a tab, and the Menu key or Shift+F10 raises the context menu
 * at the caret. Every other event passes through to the editor.
 */
#include "desktop/panes/EditorKeys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextEdit>

namespace quendry {

EditorKeys::EditorKeys(QTextEdit* editor)
    : QObject(editor)
    , m_editor(editor)
{
    editor->setTabChangesFocus(true);
    editor->installEventFilter(this);
}

bool EditorKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is dropped so that a key from the numeric keypad matches the same as its
    // main-keyboard twin.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier) {
        // In a read-only editor Ctrl+Tab is still swallowed, so it does nothing at all.
        if (!m_editor->isReadOnly()) {
            m_editor->textCursor().insertText(QStringLiteral("\t"));
            m_editor->ensureCursorVisible();
        }
        return true;
    }
    const bool menuKey = key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
    const bool shiftF10 = key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
    if (!menuKey && !shiftF10)
        return false;
    // At the caret, in the viewport's coordinates as a mouse click would give them.
    const QPoint position = m_editor->cursorRect().bottomLeft();
    // With a custom policy the editor's signal is emitted as a right click would emit it.
    // Otherwise a keyboard context menu event goes to the editor with the caret position mapped to
    // global coordinates.
    if (m_editor->contextMenuPolicy() == Qt::CustomContextMenu) {
        emit m_editor->customContextMenuRequested(position);
    } else {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, position, m_editor->viewport()->mapToGlobal(position));
        QCoreApplication::sendEvent(m_editor, &menu);
    }
    return true;
}

} // namespace quendry
