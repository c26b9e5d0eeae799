#include "app/Application.h"

#include "analysis/run/Verdict.h"
#include "app/TerminationWatcher.h"
#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/TextPane.h"
#include "desktop/documents/PaneText.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/storage/FolderLock.h"
#include "files/Ranking.h"
#include "history/HistoryLog.h"
#include "report/ReportSaver.h"
#include "samples/SampleLibrary.h"

#include <QGuiApplication>
#include <QTextDocument>

namespace quendry {

Application::Application(SettingsStore& settings, FileLocations files, QObject* parent)
    : QObject(parent)
    , m_window(std::make_unique<MainWindow>(settings, files, m_analyzer))
    , m_samples(std::make_unique<SampleLibrary>(settings, files.userFolder(), m_analyzer))
    , m_history(std::make_unique<HistoryLog>(settings, files.userFolder(), *m_samples))
    , m_files(files)
    , m_reports(std::make_unique<ReportSaver>())
    , m_lock(std::make_unique<FolderLock>(files.userFolder().path()))
{
    // The file choosers start where a file of their kind was last chosen, also in the next run.
    FileDialogs::setStore(&settings);
    connectParts();
}

Application::~Application()
{
    FileDialogs::setStore(nullptr);
}

bool Application::start()
{
    const auto folderError = m_files.ensureUserFolder();
    if (folderError)
        MessageBox::error(nullptr, *folderError);
    if (!m_window->checkDictionary())
        return false;
    // One copy at a time writes the user's files; a second copy says so and does not start.
    if (const auto error = folderError ? std::nullopt : m_lock->acquire()) {
        if (m_lock->anotherCopyRuns()) {
            MessageBox::error(nullptr, *error);
            return false;
        }
        // A folder that cannot hold the lock cannot hold the user's files either: the saves say so.
        MessageBox::warning(nullptr, *error);
    }
    m_termination = std::make_unique<TerminationWatcher>();
    connect(m_termination.get(), &TerminationWatcher::terminationRequested, this, &Application::terminate);
    // The desktop session is ending: save now, as the window may never be closed.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &Application::saveSession);
    m_window->show();
    return true;
}

void Application::saveSession()
{
    for (const QString& error : m_window->saveSession())
        qWarning("%s", qUtf8Printable(error));
}

void Application::terminate()
{
    saveSession();
    QCoreApplication::exit(0);
}

void Application::connectParts()
{
    MainWindow* window = m_window.get();
    SampleLibrary* samples = m_samples.get();
    HistoryLog* history = m_history.get();
    ReportSaver* reports = m_reports.get();

    connect(window, &MainWindow::samplesRequested, samples, [samples, window] { samples->openSamples(window); });
    connect(window, &MainWindow::saveSampleRequested, samples,
        [samples, window](Pane pane) { samples->saveSampleAs(*window->pane(pane).document(), window); });
    connect(samples, &SampleLibrary::putTextInPane, window, &MainWindow::putTextInPane);
    connect(window, &MainWindow::rankRequested, samples, [samples, window] {
        // The ranked text is named by its sample, else by the file it was opened from.
        const TextPane& upper = window->pane(Pane::Upper);
        QString name = samples->unchangedSample(Pane::Upper, upper.document()->toPlainText());
        if (name.isEmpty())
            name = upper.openedFileName();
        const auto chosen = samples->rankAgainstSamples(paneEngineText(*upper.document()), name,
            window->dictionaryPath(), ProgressStrip(window->progressStrip(), window->progressBar()), window);
        // The chosen sample is in the lower pane: it is compared as the ranking compared it, in
        // pieces when the ranking was in pieces.
        if (chosen)
            window->analyzeInPieces(samples->lastRankingPieceWords());
    });

    connect(window, &MainWindow::comparisonFinished, history, [history, window](int percent) {
        history->recordComparison(percent, window->pane(Pane::Upper).document()->toPlainText(),
            window->pane(Pane::Lower).document()->toPlainText(), window, window->pane(Pane::Upper).openedFileName(),
            window->pane(Pane::Lower).openedFileName());
    });
    connect(window, &MainWindow::comparisonFinished, reports, [reports, window, samples] {
        const AnalysisRun& run = window->analysisRun();
        ReportSaver::Finished finished;
        finished.comparison = run.lastComparison() ? &*run.lastComparison() : nullptr;
        finished.estimate = run.lastEstimate() ? &*run.lastEstimate() : nullptr;
        finished.paneTexts[0] = window->pane(Pane::Upper).document()->toPlainText();
        finished.paneTexts[1] = window->pane(Pane::Lower).document()->toPlainText();
        finished.fileNames[0] = window->pane(Pane::Upper).openedFileName();
        finished.fileNames[1] = window->pane(Pane::Lower).openedFileName();
        finished.comparedTexts[0] = run.lastFirstText();
        finished.comparedTexts[1] = run.lastSecondText();
        finished.dictionary = window->dictionaryPath();
        finished.wordCounts[0] = run.lastWordCounts()[0];
        finished.wordCounts[1] = run.lastWordCounts()[1];
        if (const auto& pieces = run.lastPieces())
            finished.pieces = ReportedPieces{
                shownPercent(pieces->percent), QString::fromStdString(piecesSummary(*pieces, run.lastPieceWords()))};
        reports->comparisonFinished(finished, *samples);
    });
    connect(window, &MainWindow::saveReportRequested, reports, [reports, window] { reports->save(window); });
    connect(window, &MainWindow::historyViewerRequested, history, &HistoryLog::showViewer);
    connect(window, &MainWindow::historyClearRequested, history, [history](QWidget* parent) {
        if (const auto error = history->clear())
            MessageBox::error(parent, *error);
    });
}

} // namespace quendry
