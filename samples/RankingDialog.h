#pragma once

#include "desktop/panes/ProgressStrip.h"
#include "samples/RankingTask.h"
#include "samples/SampleLibrary.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quendry {

// "Rank against samples": compares the upper pane's text with every sample of the library on a
// worker thread, showing progress in the main window's progress strip, and lists the samples in a
// sortable table (sample, percentage, refusal), highest percentage first. The ranking can be
// cancelled, copied (tab-separated, for a spreadsheet or a document) and saved as CSV, and run again
// with the texts compared in pieces; the choice of pieces and their size is kept in the settings
// store. The window names the text it ranks. Double-clicking a row, or Enter on it, chooses that
// sample and closes the window; the caller puts it into the lower pane and compares. A ranking
// writes no history.
class RankingDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int defaultPieceWords = 500;
    static constexpr int progressPollMs = 40;

    // The questioned text is named `questionedName` (a sample's or a file's name; empty for text
    // typed or pasted into the upper pane).
    RankingDialog(const Analyzer& analyzer, std::string questionedText, const QString& questionedName,
        std::vector<RankingTask::Sample> samples, std::filesystem::path dictionaryPath, ProgressStrip progress,
        SettingsStore& settings, QWidget* parent = nullptr);
    ~RankingDialog() override;

    bool isRanking() const { return m_task.isRunning(); }
    // The sample double-clicked last; empty when none.
    QString chosenSample() const { return m_chosen; }
    // The pieces' size in words when the ranking compared the chosen sample in pieces, so that the
    // main window compares it the same way; 0 when it compared whole texts or refused the sample.
    int chosenPieceWords() const { return m_chosenPieceWords; }
    // The table as CSV, in the order it shows, with the columns of `quendry-cli rank --format csv`:
    // a header, then one line per sample.
    QString csvText() const;
    // The rows in the order the table shows them, tab-separated with a header: rank (empty for a
    // refused sample), sample, percentage and refusal, as the table shows them.
    QString tabText() const;
    // Writes csvText() to the file; the error text on failure.
    std::optional<QString> saveCsv(const QString& path) const;

    void rank();
    void cancelRanking();
    void copyTable() const;
    void saveTable();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    void rankingFinished();
    void showRows(const std::vector<RankingTask::Row>& rows);
    void chooseRow(int row);

    const Analyzer& m_analyzer;
    std::string m_questioned;
    std::vector<RankingTask::Sample> m_samples;
    std::filesystem::path m_dictionaryPath;
    ProgressStrip m_progress;
    RankingTask m_task;
    QTimer m_pollTimer;
    int m_pieceWordsOfRun = 0;
    std::vector<RankingTask::Row> m_rows; // as the last ranking gave them, in list order
    std::vector<int> m_places;            // each row's place in the ranking; 0 when it has none
    QString m_chosen;
    int m_chosenPieceWords = 0;
    SettingsStore& m_settings;

    QCheckBox* m_inPieces = nullptr;
    QSpinBox* m_pieceWords = nullptr;
    QPushButton* m_rankButton = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_questionedLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_saveButton = nullptr;
};

} // namespace quendry
