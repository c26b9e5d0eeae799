/*
 * Switches an editor between wrapping anywhere and wrapping at words, according to whether its
 * text holds a run of more than overlongRun non-space characters. The constructor checks the whole
 * text once. After that, each contentsChange rechecks only the changed paragraphs while the editor
 * wraps at words, and rechecks the whole text only after a removal while it wraps anywhere.
 */
#include "desktop/panes/OverlongWordWrap.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace quendry {

OverlongWordWrap::OverlongWordWrap(QTextEdit* editor)
    : QObject(editor)
    , m_editor(editor)
{
    connect(editor->document(), &QTextDocument::contentsChange, this, &OverlongWordWrap::contentsChanged);
    setWrapAnywhere(documentHasOverlongRun(0, editor->document()->characterCount()));
}

bool OverlongWordWrap::hasOverlongRun(QStringView text)
{
    // With overlongRun at 1000, 1000 letters followed by a space is not overlong; the 1001st
    // letter in a row returns true.
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > overlongRun) {
            return true;
        }
    }
    return false;
}

// Adding text cannot remove a run, so a change that only adds text leaves wrap-anywhere on.
void OverlongWordWrap::contentsChanged(int position, int removed, int added)
{
    const bool anywhere = m_editor->wordWrapMode() == QTextOption::WrapAnywhere;
    if (!anywhere) {
        // Only the paragraphs that changed can have gained a run.
        if (documentHasOverlongRun(position, position + added))
            setWrapAnywhere(true);
    } else if (removed > 0) {
        // A run may have gone anywhere in the text.
        if (!documentHasOverlongRun(0, m_editor->document()->characterCount()))
            setWrapAnywhere(false);
    }
}

bool OverlongWordWrap::documentHasOverlongRun(int from, int to) const
{
    const QTextDocument* document = m_editor->document();
    // findBlock past the end gives an invalid block, and the loop then runs on to the document's
    // last block.
    const QTextBlock last = document->findBlock(to);
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        // A block no longer than overlongRun cannot hold such a run, so its text is not fetched at
        // all.
        if (block.length() > overlongRun && hasOverlongRun(block.text()))
            return true;
        if (last.isValid() && block == last)
            break;
    }
    return false;
}

void OverlongWordWrap::setWrapAnywhere(bool anywhere)
{
    m_editor->setWordWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace quendry
