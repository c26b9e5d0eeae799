/*
 * Drives one run along two timelines that must meet: the worker's ComparisonTask and the picture's
 * start and end animations. start clears the last results, sizes the bar and launches the task and
 * a poll timer. poll begins the start animation once normalisation is reported and moves the bar
 * only after that animation ends. present runs when both the outcome and the start animation are
 * done, whichever comes last. It shows an error, a refusal or the percentage, and the end
 * animation then clears m_running and emits finished.
 */
#include "app/mainwindow/AnalysisRun.h"

#include "analysis/run/ProgressListener.h"
#include "analysis/run/Verdict.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/StatusPicture.h"
#include "desktop/shell/MessageBox.h"

#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace quendry {
namespace {

// The bar's maximum as the engine counts it: both texts' lengths and ten fixed steps, plus one.
int progressMaximum(std::size_t firstLength, std::size_t secondLength)
{
    // Texts whose progressSteps come to 100 and 50 give a maximum of 161.
    return progressSteps(firstLength) + progressSteps(secondLength) + 11;
}

} // namespace

AnalysisRun::AnalysisRun(const Analyzer& analyzer, const Widgets& widgets, QObject* parent)
    : QObject(parent)
    , m_widgets(widgets)
    , m_task(analyzer)
{
    m_pollTimer.setInterval(progressPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &AnalysisRun::poll);
    connect(&m_task, &ComparisonTask::finished, this, &AnalysisRun::outcomeReady);
}

bool AnalysisRun::start(
    std::string firstText, std::string secondText, std::filesystem::path dictionaryPath, int pieceWords)
{
    // isRunning stays true until the end animation ends, so a press during it is refused too.
    if (m_running)
        return false;
    m_running = true;
    m_startAnimationStarted = false;
    m_startAnimationDone = false;
    m_outcomeReady = false;
    // Cleared up front so that a failed or refused run leaves no earlier comparison, estimate,
    // texts or pieces behind.
    m_lastComparison.reset();
    m_lastEstimate.reset();
    m_lastFirstText.clear();
    m_lastSecondText.clear();
    m_lastPieces.reset();
    m_lastPieceWords = 0;

    m_widgets.resultStrip->hide();
    QProgressBar* bar = m_widgets.progressBar;
    bar->setMinimum(0);
    bar->setMaximum(progressMaximum(firstText.size(), secondText.size()));
    bar->setValue(0);
    m_widgets.progressStrip->show();

    // The texts' sizes were read for the bar above, before they are moved into the task.
    m_task.start(std::move(firstText), std::move(secondText), std::move(dictionaryPath), pieceWords);
    m_pollTimer.start();
    return true;
}

void AnalysisRun::poll()
{
    const ComparisonTask::Progress progress = m_task.progress();
    // The flag keeps the animation from starting twice across polls; once it has ended, the bar
    // follows the worker's position, clamped to its maximum.
    if (progress.normalised && !m_startAnimationStarted)
        beginStartAnimation();
    // The bar waits for the start animation, as the passes it counts come after it.
    if (m_startAnimationDone)
        m_widgets.progressBar->setValue(std::min(progress.position, m_widgets.progressBar->maximum()));
}

void AnalysisRun::beginStartAnimation()
{
    m_startAnimationStarted = true;
    m_widgets.picture->playStart([this] { startAnimationDone(); });
}

void AnalysisRun::startAnimationDone()
{
    m_startAnimationDone = true;
    // One immediate poll brings the bar up to the worker's position instead of waiting for the
    // next tick.
    poll();
    // An outcome that arrived during the animation was left waiting by outcomeReady and is shown
    // here.
    if (m_outcomeReady)
        present();
}

void AnalysisRun::outcomeReady()
{
    m_outcomeReady = true;
    // Every outcome comes after normalisation, so the start animation plays first in any case.
    if (!m_startAnimationStarted)
        beginStartAnimation();
    else if (m_startAnimationDone)
        present();
}

void AnalysisRun::present()
{
    m_pollTimer.stop();
    ComparisonTask::Result result = m_task.takeResult();
    // No outcome means the worker threw or no result was available; an empty failure text shows as
    // "unknown error".
    if (!result.outcome) {
        const QString reason = result.failure.isEmpty() ? QStringLiteral("unknown error") : result.failure;
        MessageBox::error(m_widgets.dialogParent, QStringLiteral("The comparison failed: %1").arg(reason));
        abandon();
        return;
    }
    // A refusal is shown as information, and the result strip stays hidden as start left it.
    if (const auto* refusal = std::get_if<Refusal>(&*result.outcome)) {
        const std::string_view message = refusal->message();
        MessageBox::information(
            m_widgets.dialogParent, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        abandon();
        return;
    }

    Comparison& comparison = std::get<Comparison>(*result.outcome);
    QProgressBar* bar = m_widgets.progressBar;
    bar->setValue(bar->maximum());
    m_widgets.progressStrip->hide();
    // In pieces the percentage shown is the pairs' median, rounded up as every percentage is.
    const int percent = result.pieces ? shownPercent(result.pieces->percent) : comparison.percent;
    m_widgets.gauge->setValue(percent);
    m_widgets.resultStrip->show();
    m_lastComparison = std::move(comparison);
    m_lastPieces = std::move(result.pieces);
    m_lastPieceWords = result.pieceWords;
    m_lastWordCounts = result.wordCounts;
    m_lastEstimate = std::move(result.estimate);
    m_lastFirstText = std::move(result.firstText);
    m_lastSecondText = std::move(result.secondText);
    // Emitted after every result is stored, so that receivers can read them through the accessors.
    emit completed(percent);
    playEndAnimation();
}

void AnalysisRun::abandon()
{
    // The bar goes back to empty, and the gauge gets no new value.
    m_widgets.progressBar->setValue(0);
    m_widgets.progressStrip->hide();
    playEndAnimation();
}

void AnalysisRun::playEndAnimation()
{
    // m_running is cleared only here, once the end animation has finished.
    m_widgets.picture->playEnd([this] {
        m_running = false;
        emit finished();
    });
}

} // namespace quendry
