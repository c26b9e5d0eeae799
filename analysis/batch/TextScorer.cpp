/*
 * Scores how alike two texts are by the analyzer's rules, either as whole texts or piece by piece.
 * prepare() wraps a text in a shared PreparedPieces object. For a whole text it profiles the text
 * at once. For a cut text it profiles each piece only when first asked and caches the profile
 * under a mutex, so threads can share one prepared text. score() asks piecePairs for the pairs,
 * fetches each profile through PreparedPieces::profile, reduces each analyzer outcome to a
 * PairOutcome and sums up the compared pairs. PreparedRefusal reaches the same PreparedPieces and
 * settles the text's own refusal only when first asked.
 */
#include "analysis/batch/TextScorer.h"

#include "analysis/batch/TextPieces.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quendry {

std::string_view textRefusalMessage(TextRefusal refusal)
{
    // TextRefusal::None, and any value not listed, yields an empty view.
    switch (refusal) {
    case TextRefusal::TooSmall: return "The text is too small to be analyzed.";
    case TextRefusal::NotEnglish: return "Too few English words for analysis in the text.";
    case TextRefusal::None: break;
    }
    return {};
}

// The pieces of one text: whole, profiled at once; or cut, kept as ranges of a copy of the text
// and profiled one by one as comparisons ask for them.
class PreparedPieces {
public:
    // A whole text.
    explicit PreparedPieces(TextProfile profile)
        : m_count(1)
    {
        // The whole text becomes the single piece 0 and its refusal is settled now, so refusal()
        // never profiles anything for it.
        m_profiles.emplace(0, std::make_shared<const TextProfile>(std::move(profile)));
        m_refusalFound = true;
        if (m_profiles.at(0)->refusal != TextRefusal::None)
            m_refusal = m_profiles.at(0)->refusal;
    }

    // A text cut into pieces of about `words` words.
    PreparedPieces(std::string_view text, int words, const Analyzer& analyzer, const Dictionary& dictionary)
        : m_text(text)
        , m_analyzer(&analyzer)
        , m_dictionary(&dictionary)
    {
        // The cut is made on the member copy, not on `text`, because each offset is measured from
        // m_text's buffer; each range is stored as (offset, length) into that copy.
        for (const std::string_view piece : cutIntoPieces(m_text, words))
            m_ranges.emplace_back(static_cast<std::size_t>(piece.data() - m_text.data()), piece.size());
        m_count = static_cast<int>(m_ranges.size());
        // A text that cuts into no pieces, such as an empty one, is refused as too small at once,
        // so refusal() has nothing to profile.
        if (m_count == 0) {
            m_refusalFound = true;
            m_refusal = TextRefusal::TooSmall;
        }
    }

    int count() const { return m_count; }

    // The profile of piece i, made now if no comparison has needed it yet.
    std::shared_ptr<const TextProfile> profile(int i) const
    {
        {
            const std::lock_guard lock(m_mutex);
            // A piece already profiled, by score() or comparePair(), is served from the cache.
            if (const auto found = m_profiles.find(i); found != m_profiles.end())
                return found->second;
        }
        // Made outside the lock; should two threads make the same profile, they make the same one.
        auto made = std::make_shared<const TextProfile>(make(i));
        const std::lock_guard lock(m_mutex);
        // emplace keeps whichever profile was stored first. A profile made by a thread that lost
        // the race is dropped and the stored one returned, so every caller of piece i shares one
        // object.
        return m_profiles.emplace(i, std::move(made)).first->second;
    }

    std::optional<TextRefusal> refusal() const
    {
        {
            // Once settled, the answer comes from the cache. The lock is dropped before any
            // profiling so other threads are not held up by it.
            const std::lock_guard lock(m_mutex);
            if (m_refusalFound)
                return m_refusal;
        }
        // The profiles of refused pieces looked at here are not kept: a text whose every piece is
        // refused would otherwise hold a profile of each.
        std::optional<TextRefusal> refusal;
        for (int i = 0; i < m_count; ++i) {
            std::shared_ptr<const TextProfile> known;
            {
                const std::lock_guard lock(m_mutex);
                if (const auto found = m_profiles.find(i); found != m_profiles.end())
                    known = found->second;
            }
            // A cached profile is reused; otherwise the piece is profiled and the profile is
            // discarded once its refusal is read.
            const TextRefusal pieceRefusal = known ? known->refusal : make(i).refusal;
            // When every piece is refused, the result is piece 0's refusal; e.g. pieces refused as
            // NotEnglish, TooSmall, TooSmall give NotEnglish.
            if (i == 0)
                refusal = pieceRefusal;
            // The first comparable piece ends the walk with no refusal, so a text whose piece 0
            // can be compared profiles only that piece here.
            if (pieceRefusal == TextRefusal::None) {
                refusal.reset();
                break;
            }
        }
        // Two threads may walk at once; both reach the same answer, so the second write changes
        // nothing.
        const std::lock_guard lock(m_mutex);
        m_refusalFound = true;
        m_refusal = refusal;
        return refusal;
    }

private:
    TextProfile make(int i) const
    {
        // i must be below count(); the range indexes the stored copy, not the caller's text.
        const auto [begin, length] = m_ranges[static_cast<std::size_t>(i)];
        return m_analyzer->profile(std::string_view(m_text).substr(begin, length), *m_dictionary);
    }

    std::string m_text;
    std::vector<std::pair<std::size_t, std::size_t>> m_ranges;
    const Analyzer* m_analyzer = nullptr;
    const Dictionary* m_dictionary = nullptr;
    int m_count = 0;
    mutable std::mutex m_mutex;
    mutable std::unordered_map<int, std::shared_ptr<const TextProfile>> m_profiles;
    mutable bool m_refusalFound = false;
    mutable std::optional<TextRefusal> m_refusal;
};

std::optional<TextRefusal> PreparedRefusal::get() const
{
    // A PreparedRefusal that prepare() never filled has no pieces and reports no refusal.
    return m_pieces ? m_pieces->refusal() : std::nullopt;
}

// A negative pieceWords is clamped to 0, which means whole texts.
TextScorer::TextScorer(const Analyzer& analyzer, const Dictionary& dictionary, int pieceWords)
    : m_analyzer(analyzer)
    , m_dictionary(dictionary)
    , m_pieceWords(std::max(pieceWords, 0))
{
}

PreparedText TextScorer::prepare(std::string_view text) const
{
    PreparedText prepared;
    // Whole text: profiled here, at prepare time. Pieces: only cut and copied, with profiling left
    // to score(), comparePair() or refusal().
    if (m_pieceWords == 0)
        prepared.pieces = std::make_shared<const PreparedPieces>(m_analyzer.profile(text, m_dictionary));
    else
        prepared.pieces = std::make_shared<const PreparedPieces>(text, m_pieceWords, m_analyzer, m_dictionary);
    // The refusal shares the same PreparedPieces, so refusal() can reuse profiles that scoring has
    // already cached.
    prepared.refusal.m_pieces = prepared.pieces;
    return prepared;
}

PairOutcome TextScorer::compare(const TextProfile& first, const TextProfile& second) const
{
    ComparisonOutcome outcome = m_analyzer.compare(first, second);
    // A refusal passes through unchanged; a comparison keeps only its percent, score and terms.
    if (auto* refusal = std::get_if<Refusal>(&outcome))
        return *refusal;
    const auto& comparison = std::get<Comparison>(outcome);
    return PairVerdict{comparison.percent, comparison.score, comparison.terms};
}

ComparisonOutcome TextScorer::comparePair(
    const PreparedText& first, const PreparedText& second, const PieceResult& pair) const
{
    // Profiles come from the prepared texts' caches, so a pair score() already compared is not
    // profiled again; pair.first and pair.second must be valid piece numbers.
    return m_analyzer.compare(*first.pieces->profile(pair.first), *second.pieces->profile(pair.second));
}

std::optional<std::size_t> TextScorer::medianPair(const TextScore& score)
{
    std::vector<std::pair<int, std::size_t>> compared; // percentage, index
    for (std::size_t i = 0; i < score.pieces.size(); ++i)
        if (const auto* verdict = std::get_if<PairVerdict>(&score.pieces[i].outcome))
            compared.emplace_back(verdict->percent, i);
    if (compared.empty())
        return std::nullopt;
    // Stable sorting keeps pairs with equal percentages in index order, so lower_bound below finds
    // the earliest one.
    std::stable_sort(compared.begin(), compared.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    // Element (n-1)/2 is the median for odd n and the lower middle for even n; e.g. percents 70,
    // 40, 70, 90 at indices 0 to 3 sort to (40,1), (70,0), (70,2), (90,3), the middle is 70, and
    // index 0 is returned.
    const int middle = compared[(compared.size() - 1) / 2].first;
    return std::lower_bound(compared.begin(), compared.end(), middle,
        [](const auto& entry, int value) { return entry.first < value; })->second;
}

TextScore TextScorer::score(const PreparedText& first, const PreparedText& second) const
{
    TextScore result;
    // A text with no pieces at all (empty) stands as one empty piece, so that the refusal names it.
    auto empty = std::make_shared<TextProfile>();
    empty->refusal = TextRefusal::TooSmall;
    const int firstCount = first.pieces ? first.pieces->count() : 0;
    const int secondCount = second.pieces ? second.pieces->count() : 0;
    std::vector<std::pair<int, int>> pairs
        = piecePairs(std::max(firstCount, 1), std::max(secondCount, 1), maxPiecePairs);
    std::vector<double> percents;
    for (const auto& [a, b] : pairs) {
        const std::shared_ptr<const TextProfile> firstPiece = firstCount ? first.pieces->profile(a) : empty;
        const std::shared_ptr<const TextProfile> secondPiece = secondCount ? second.pieces->profile(b) : empty;
        PieceResult piece{a, b, compare(*firstPiece, *secondPiece)};
        if (const auto* verdict = std::get_if<PairVerdict>(&piece.outcome))
            percents.push_back(verdict->percent);
        result.pieces.push_back(std::move(piece));
    }
    // When no pair was compared, the score carries the first pair's refusal and leaves percent,
    // lowest and highest at 0.
    if (percents.empty()) {
        result.refusal = std::get<Refusal>(result.pieces.front().outcome);
        return result;
    }
    // Whole texts give one pair, whose percentage is the result; pieces take median() over the
    // compared pairs' percentages.
    result.percent = m_pieceWords == 0 ? percents.front() : median(percents);
    // percents holds integer percentages stored as doubles, so these casts lose nothing.
    result.lowest = static_cast<int>(*std::min_element(percents.begin(), percents.end()));
    result.highest = static_cast<int>(*std::max_element(percents.begin(), percents.end()));
    return result;
}

} // namespace quendry
