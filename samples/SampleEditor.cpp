/*
 * A rich-text editor for a sample's text with its own context menu. A new menu is built for each
 * right-click from the editor's undo, cut, copy, paste, delete and select-all slots.
 */
#include "samples/SampleEditor.h"

#include "desktop/panes/EditorKeys.h"
#include "desktop/panes/OverlongWordWrap.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace quendry {

SampleEditor::SampleEditor(QWidget* parent)
    : QTextEdit(parent)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    setFont(font);
    setAcceptRichText(true);
    new OverlongWordWrap(this);
    new EditorKeys(this);
    setAccessibleName(QStringLiteral("Sample text"));
}

QMenu* SampleEditor::createContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("sampleEditorMenu"));
    menu->addAction(QStringLiteral("Отменить"), this, &QTextEdit::undo);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Вырезать"), this, &QTextEdit::cut);
    menu->addAction(QStringLiteral("Копировать"), this, &QTextEdit::copy);
    menu->addAction(QStringLiteral("Вставить"), this, &QTextEdit::paste);
    menu->addAction(QStringLiteral("Удалить"), this, &SampleEditor::deleteSelection);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Выделить всё"), this, &QTextEdit::selectAll);
    return menu;
}

void SampleEditor::deleteSelection()
{
    // With no selection this removes nothing.
    textCursor().removeSelectedText();
}

void SampleEditor::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    // The menu is shown without blocking and deleted when it closes, so a new one per click does
    // not pile up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace quendry
