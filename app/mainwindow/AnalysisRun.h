#pragma once

#include "analysis/run/Comparison.h"
#include "app/mainwindow/ComparisonTask.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class QProgressBar;
class QWidget;

namespace quendry {

class ResultGauge;
class StatusPicture;

// One "Analyze" command from the button press to the end animation: hides the result strip,
// sizes and shows the progress strip, plays the start animation once both texts are normalised,
// shows a refusal in a message box or the percentage in the gauge, and plays the end animation.
// The comparison itself runs on a worker thread; only one runs at a time.
class AnalysisRun : public QObject {
    Q_OBJECT

public:
    // The main window's parts that a run drives.
    struct Widgets {
        QWidget* progressStrip = nullptr;
        QProgressBar* progressBar = nullptr;
        QWidget* resultStrip = nullptr;
        ResultGauge* gauge = nullptr;
        StatusPicture* picture = nullptr;
        QWidget* dialogParent = nullptr;
    };

    static constexpr int progressPollMs = 40;

    AnalysisRun(const Analyzer& analyzer, const Widgets& widgets, QObject* parent = nullptr);

    // From the button press until the end animation has finished.
    bool isRunning() const { return m_running; }
    // Starts a comparison of two engine texts, whole or, with pieceWords > 0, in pieces of about
    // that many words; false, and nothing happens, while one runs.
    bool start(
        std::string firstText, std::string secondText, std::filesystem::path dictionaryPath, int pieceWords = 0);
    // The last completed comparison, for explaining its result.
    const std::optional<Comparison>& lastComparison() const { return m_lastComparison; }
    // Its same-writer estimate, and the two texts exactly as they were compared.
    const std::optional<SameWriterEstimate>& lastEstimate() const { return m_lastEstimate; }
    const std::string& lastFirstText() const { return m_lastFirstText; }
    const std::string& lastSecondText() const { return m_lastSecondText; }
    // When the last comparison was in pieces: every pair's score and the pieces' size in words.
    // lastComparison() is then the median pair's comparison, and the percentage shown the median.
    const std::optional<TextScore>& lastPieces() const { return m_lastPieces; }
    int lastPieceWords() const { return m_lastPieceWords; }
    // The words of each whole text of the last comparison (first, second), as the engine counts them.
    const std::array<int, 2>& lastWordCounts() const { return m_lastWordCounts; }

signals:
    // The result shows in the gauge; percent is the shown integer.
    void completed(int percent);
    // The run is over, end animation included.
    void finished();

private:
    void poll();
    void beginStartAnimation();
    void startAnimationDone();
    void outcomeReady();
    void present();
    void abandon();
    void playEndAnimation();

    Widgets m_widgets;
    ComparisonTask m_task;
    QTimer m_pollTimer;
    bool m_running = false;
    bool m_startAnimationStarted = false;
    bool m_startAnimationDone = false;
    bool m_outcomeReady = false;
    std::optional<Comparison> m_lastComparison;
    std::optional<SameWriterEstimate> m_lastEstimate;
    std::string m_lastFirstText;
    std::string m_lastSecondText;
    std::optional<TextScore> m_lastPieces;
    int m_lastPieceWords = 0;
    std::array<int, 2> m_lastWordCounts = {0, 0};
};

} // namespace quendry
