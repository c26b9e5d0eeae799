/*
 * Ranks one text against a list of sample files on a QtConcurrent pool thread and hands the rows
 * back through a QFutureWatcher, whose finished signal the task passes on as its own. Each run
 * gets a fresh Shared block, and the worker holds its own pointer to it. The worker counts
 * finished samples there and reads the cancel flag, while done() and cancel() reach the same block
 * from the window's thread.
 */
#include "samples/RankingTask.h"

#include "analysis/estimate/SameWriterEstimate.h"
#include "desktop/storage/FileReader.h"
#include "files/FileText.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace quendry {
namespace {

std::optional<std::string> readSample(const std::filesystem::path& path, QString& error)
{
    const QString name = QString::fromStdU16String(path.u16string());
    // As "Paste it into..." reads it: no link out of the sample folder, nothing but a regular file.
    const QFileInfo info(name);
    // A dangling link has an empty canonical path, which never starts with the folder, so it is
    // refused too. The trailing slash keeps a sibling folder such as samples2 from passing for
    // samples.
    if (info.isSymLink()
        && !info.canonicalFilePath().startsWith(
            QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/'))) {
        error = QStringLiteral("it is a link to a file outside the sample folder, so it is not read");
        return std::nullopt;
    }
    // Nothing past the pane limit is read.
    const FileReader::Result file = FileReader::read(name, static_cast<qint64>(maxRichPaneFileBytes));
    if (file.status == FileReader::Status::TooLarge) {
        error = QString::fromUtf8(anyPaneFileTooLarge.data(), static_cast<qsizetype>(anyPaneFileTooLarge.size()));
        return std::nullopt;
    }
    // Of the remaining failures only Failed carries its own reason; any other status is reported
    // as a file that is not regular.
    if (!file.ok()) {
        error = file.status == FileReader::Status::Failed
            ? file.reason
            : QStringLiteral("it is not a regular file, so it is not read");
        return std::nullopt;
    }
    const QByteArray& bytes = file.bytes;
    std::string problem;
    auto text = sampleEngineText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), problem);
    if (!text)
        error = QString::fromStdString(problem);
    return text;
}

} // namespace

RankingTask::RankingTask(QObject* parent)
    : QObject(parent)
{
    // m_running is cleared before finished() is emitted, so a slot on finished already sees
    // isRunning() false and may start another run.
    connect(&m_watcher, &QFutureWatcher<Result>::finished, this, [this] {
        m_running = false;
        emit finished();
    });
}

RankingTask::~RankingTask()
{
    // Cancelling first makes the wait short, because the worker stops before its next sample.
    cancel();
    m_watcher.waitForFinished();
}

void RankingTask::start(const Analyzer& analyzer, std::string questioned, std::vector<Sample> samples,
    std::filesystem::path dictionaryPath, int pieceWords)
{
    if (m_running)
        return;
    m_running = true;
    m_total = static_cast<int>(samples.size());
    // A new block per run means a cancel flag or count from an earlier run never carries over; the
    // old block lives as long as its worker still holds it.
    m_shared = std::make_shared<Shared>();
    m_watcher.setFuture(
        QtConcurrent::run([&analyzer, shared = m_shared, questioned = std::move(questioned),
                              samples = std::move(samples), path = std::move(dictionaryPath), pieceWords]() -> Result {
            Result result;
            try {
                const Dictionary dictionary = Dictionary::fromFile(path);
                const TextScorer scorer(analyzer, dictionary, pieceWords);
                const PreparedText prepared = scorer.prepare(questioned);
                // A refused questioned text ends the run with no rows, before any sample is read.
                if (prepared.refusal) {
                    result.questionedRefusal = *prepared.refusal;
                    return result;
                }
                const SameWriterText questionedSketch = prepareSameWriterText(analyzer, questioned, dictionary);
                for (const Sample& sample : samples) {
                    // Cancellation is checked only between samples, so the sample in progress
                    // still finishes. With 10 samples cancelled during the fourth, rows holds 4
                    // and done() reads 4.
                    if (shared->cancelled.load(std::memory_order_relaxed)) {
                        result.cancelled = true;
                        break;
                    }
                    Row row{sample.name, std::nullopt, {}, std::nullopt};
                    QString error;
                    // An unreadable sample still gets a row, with its reason and a default score.
                    if (const auto text = readSample(sample.path, error)) {
                        row.score = scorer.score(prepared, scorer.prepare(*text));
                        const SameWriterEstimate estimate = estimateSameWriter(
                            analyzer, questionedSketch, prepareSameWriterText(analyzer, *text, dictionary));
                        if (estimate.state == EstimateState::Estimate)
                            row.estimate = estimate.probability;
                    } else {
                        row.unreadable = error;
                    }
                    result.rows.push_back(std::move(row));
                    // Counted after the row is stored, unreadable samples included. Relaxed order
                    // is enough because the count only drives progress, and the rows travel
                    // through the future.
                    shared->done.fetch_add(1, std::memory_order_relaxed);
                }
            } catch (const std::exception& error) {
                // Any exception drops the rows ranked so far; only the failure text is returned.
                return Result{TextRefusal::None, {}, false, QString::fromLocal8Bit(error.what())};
            }
            return result;
        }));
}

void RankingTask::cancel()
{
    if (m_shared)
        m_shared->cancelled.store(true, std::memory_order_relaxed);
}

int RankingTask::done() const
{
    return m_shared ? m_shared->done.load(std::memory_order_relaxed) : 0;
}

RankingTask::Result RankingTask::takeResult()
{
    // An unfinished watcher or a future without a result gives a default Result: no rows, not
    // cancelled, no failure.
    if (!m_watcher.isFinished() || m_watcher.future().resultCount() == 0)
        return {};
    return m_watcher.result();
}

} // namespace quendry
