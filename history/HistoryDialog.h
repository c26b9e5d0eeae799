#pragma once

#include "desktop/shell/DialogPlacement.h"
#include "history/HistoryFile.h"

#include <QDialog>

class QAction;
class QLabel;

namespace quendry {

class HistoryList;

// The History window: the log's lines as they were when it opened (the last ones only, with a note
// saying so, when the log is very long), with "Delete" in the list's context menu to remove one.
// A deletion takes the line out of the log as it is then, keeping lines added meanwhile. Size and
// position are kept under "HIST"; without a stored position the window opens centred on the
// screen. A stored width too narrow for the lines is widened on opening, as far as the screen
// allows.
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 200;
    static constexpr int minimumHeight = 300;

    HistoryDialog(HistoryFile file, SettingsStore& settings, QWidget* parent = nullptr);

    HistoryList& list() const { return *m_list; }
    QAction& deleteAction() const { return *m_deleteAction; }

    // "Delete": removes the selected line, when there is one, from the log, which is read again
    // first (HistoryFile::removeLine), and shows the log as it is then; then selects the first
    // line. Nothing happens while the list is empty. When the log cannot be written the line
    // stays in the list and the user is told.
    void deleteSelectedLine();

    void done(int result) override;

private:
    void showContextMenu(const QPoint& position);
    // Fills the list from the log; the error when it cannot be read.
    std::optional<QString> reload();
    void widenForLines();

    HistoryFile m_file;
    DialogPlacement m_placement;
    HistoryList* m_list;
    QLabel* m_partNote;
    QAction* m_deleteAction;
};

} // namespace quendry
