#pragma once

#include <QObject>

class QTextEdit;

namespace quendry {

// The keyboard of a text editor in a window with other controls: Tab and Shift+Tab move the focus
// on and back, as in every other control, and Ctrl+Tab inserts a tab character instead. The Menu
// key and Shift+F10 open the editor's context menu at the caret.
class EditorKeys : public QObject {
    Q_OBJECT

public:
    // Watches the editor's keys; the editor owns the watcher.
    explicit EditorKeys(QTextEdit* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* m_editor;
};

} // namespace quendry
