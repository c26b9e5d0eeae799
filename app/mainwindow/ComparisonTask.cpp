/*
 * Runs a comparison on a QtConcurrent worker and passes progress back through a shared block of
 * atomics. start makes a fresh block, keeps or replaces the DictionaryFile, and runs a lambda. The
 * lambda loads the dictionary, compares whole or in pieces, adds a same-writer estimate for a
 * completed comparison and turns a thrown std::exception into a failure text. The watcher's
 * finished clears m_running and emits finished. progress() may be read at any time, and
 * takeResult() hands over the result once the future holds one.
 */
#include "app/mainwindow/ComparisonTask.h"

#include "analysis/run/ProgressListener.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>

namespace quendry {

// Held through shared_ptr by both the task and the worker's listener, so the block lives as long
// as either needs it.
struct ComparisonTask::SharedProgress {
    std::atomic<int> maximum{0};
    std::atomic<int> position{0};
    std::atomic<bool> normalised{false};
};

namespace {

// Called on the worker thread for every character, so it only stores numbers.
class AtomicProgressListener final : public ProgressListener {
public:
    explicit AtomicProgressListener(std::shared_ptr<ComparisonTask::SharedProgress> shared)
        : m_shared(std::move(shared))
    {
    }
    void started(int maximum) override
    {
        m_shared->maximum.store(maximum, std::memory_order_relaxed);
        m_shared->position.store(0, std::memory_order_relaxed);
    }
    // The release store pairs with the acquire load in progress(): writes made before it are
    // visible once the window reads true.
    void normalised() override { m_shared->normalised.store(true, std::memory_order_release); }
    void advanced(int steps) override { m_shared->position.fetch_add(steps, std::memory_order_relaxed); }
    void filled() override
    {
        // Jumps the position to the maximum, whatever steps were counted.
        m_shared->position.store(m_shared->maximum.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }

private:
    std::shared_ptr<ComparisonTask::SharedProgress> m_shared;
};

// The texts in pieces, as a ranking compares them; the pieces report no progress of their own.
void comparePieces(ComparisonTask::Result& result, const Analyzer& analyzer, const Dictionary& dictionary,
    int pieceWords, ProgressListener& listener)
{
    // Pieces report no steps, so the maximum is 1 and normalisation is raised at once to let the
    // start animation play; filled later sets the position to 1.
    listener.started(1);
    listener.normalised();
    const TextScorer scorer(analyzer, dictionary, pieceWords);
    const PreparedText first = scorer.prepare(result.firstText);
    const PreparedText second = scorer.prepare(result.secondText);
    TextScore score = scorer.score(first, second);
    if (score.refusal)
        result.outcome = *score.refusal;
    else
        result.outcome = scorer.comparePair(first, second, score.pieces[*TextScorer::medianPair(score)]);
    // Word counts come from profiling each whole text, not the pieces, and only for a comparison
    // that was not refused.
    if (!score.refusal)
        result.wordCounts = {analyzer.profile(result.firstText, dictionary).characters.wordCount,
            analyzer.profile(result.secondText, dictionary).characters.wordCount};
    listener.filled();
    result.pieceWords = pieceWords;
    // The score is moved last, after its pieces served to pick the median pair.
    result.pieces = std::move(score);
}

} // namespace

ComparisonTask::ComparisonTask(const Analyzer& analyzer, QObject* parent)
    : QObject(parent)
    , m_analyzer(analyzer)
{
    // Runs on this object's thread, so m_running is only written there.
    connect(&m_watcher, &QFutureWatcher<Result>::finished, this, [this] {
        m_running = false;
        emit finished();
    });
}

ComparisonTask::~ComparisonTask()
{
    // Blocks until a running worker returns, as the worker uses m_analyzer and m_dictionaryFile.
    m_watcher.waitForFinished();
}

void ComparisonTask::start(
    std::string firstText, std::string secondText, std::filesystem::path dictionaryPath, int pieceWords)
{
    // A second start while one runs is ignored without a signal.
    if (m_running)
        return;
    m_running = true;
    // A fresh block per run starts at zero position and normalised false, so the window never sees
    // the last run's counters.
    m_progress = std::make_shared<SharedProgress>();
    // The DictionaryFile object is kept across runs with an equal path and replaced otherwise.
    if (!m_dictionaryFile || m_dictionaryFile->path() != dictionaryPath)
        m_dictionaryFile = std::make_unique<DictionaryFile>(std::move(dictionaryPath));
    // The lambda captures its own copy of the pointer, keeping the block alive while it runs.
    auto shared = m_progress;
    // The destructor waits for the worker, so the analyzer and the dictionary file outlive it.
    m_watcher.setFuture(QtConcurrent::run([shared, first = std::move(firstText), second = std::move(secondText),
                                              analyzer = &m_analyzer, dictionaryFile = m_dictionaryFile.get(),
                                              pieceWords]() -> Result {
        try {
            AtomicProgressListener listener(shared);
            const std::shared_ptr<const Dictionary> dictionary = dictionaryFile->load();
            // Fields in order: no outcome, no failure, no estimate, then copies of both texts as
            // compared.
            Result result{std::nullopt, {}, std::nullopt, first, second};
            if (pieceWords > 0)
                comparePieces(result, *analyzer, *dictionary, pieceWords, listener);
            else {
                result.outcome = analyzer->compare(first, second, *dictionary, &listener);
                if (const auto* comparison = std::get_if<Comparison>(&*result.outcome))
                    result.wordCounts = {comparison->first.characters.wordCount, comparison->second.characters.wordCount};
            }
            // Both branches have set the outcome by here; the estimate is made for completed
            // comparisons only, from the whole texts, also when compared in pieces.
            if (std::holds_alternative<Comparison>(*result.outcome))
                result.estimate = estimateSameWriter(*analyzer, first, second, *dictionary);
            return result;
        } catch (const std::exception& error) {
            // Any std::exception, for example a failed allocation, yields no outcome and empty
            // texts, which present shows as a failure.
            return Result{std::nullopt, QString::fromLocal8Bit(error.what()), std::nullopt, {}, {}};
        }
    }));
}

ComparisonTask::Progress ComparisonTask::progress() const
{
    // Before the first start there are no counters, so all are zero and normalised is false.
    if (!m_progress)
        return {};
    return Progress{m_progress->maximum.load(std::memory_order_relaxed),
        m_progress->position.load(std::memory_order_relaxed), m_progress->normalised.load(std::memory_order_acquire)};
}

ComparisonTask::Result ComparisonTask::takeResult()
{
    // An unfinished or resultless future yields an empty Result, whose missing outcome present
    // treats as a failure.
    if (!m_watcher.isFinished() || m_watcher.future().resultCount() == 0)
        return {};
    return m_watcher.result();
}

} // namespace quendry
