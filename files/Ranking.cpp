#include "files/Ranking.h"

#include "files/SampleFolder.h"

namespace quendry {
namespace {

// 0: ranked, 1: refused, 2: unreadable.
int group(const RankedText& text)
{
    if (text.unreadable || !text.score)
        return 2;
    return text.score->refusal ? 1 : 0;
}

} // namespace

double rawScore(const TextScore& score)
{
    if (score.pieces.size() == 1) {
        if (const auto* verdict = std::get_if<PairVerdict>(&score.pieces.front().outcome))
            return verdict->score;
    }
    return score.percent;
}

bool rankedBefore(const RankedText& a, const RankedText& b)
{
    if (group(a) != group(b))
        return group(a) < group(b);
    if (group(a) == 0) {
        if (a.estimate.has_value() != b.estimate.has_value())
            return a.estimate.has_value();
        if (a.estimate && *a.estimate != *b.estimate)
            return *a.estimate > *b.estimate;
        const double scoreA = rawScore(*a.score);
        const double scoreB = rawScore(*b.score);
        if (scoreA != scoreB)
            return scoreA > scoreB;
    }
    return sampleNameLess(a.name, b.name);
}

} // namespace quendry
