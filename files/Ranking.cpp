/*
 * Orders the texts of a ranking and words the result of a comparison in pieces. group sorts texts
 * into ranked, refused and unreadable. rankedBefore compares texts within a group by estimate and
 * rawScore, then by name. piecesSummary builds the sentence shown for a score made of piece pairs.
 */
#include "files/Ranking.h"

#include "files/NumberText.h"
#include "files/SampleFolder.h"

#include <algorithm>

namespace quendry {
namespace {

// 0: ranked, 1: refused, 2: unreadable.
int group(const RankedText& text)
{
    // A text without a score counts as unreadable, which lets the comparisons for groups 0 and 1
    // dereference score.
    if (text.unreadable || !text.score)
        return 2;
    return text.score->refusal ? 1 : 0;
}

} // namespace

double rawScore(const TextScore& score)
{
    // With exactly one piece whose outcome is a verdict, that pair's unrounded score is used
    // instead of the percentage.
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
    // Estimate and score order only ranked texts. Refused and unreadable texts are ordered by name
    // alone.
    if (group(a) == 0) {
        // A text with an estimate comes before one without, whatever their scores.
        if (a.estimate.has_value() != b.estimate.has_value())
            return a.estimate.has_value();
        if (a.estimate && *a.estimate != *b.estimate)
            return *a.estimate > *b.estimate;
        const double scoreA = rawScore(*a.score);
        const double scoreB = rawScore(*b.score);
        if (scoreA != scoreB)
            return scoreA > scoreB;
    }
    // Used for ties within the ranked group and for every pair in the other two groups.
    return sampleNameLess(a.name, b.name);
}

std::string piecesSummary(const TextScore& score, int pieceWords)
{
    if (score.refusal)
        return {};
    // Pieces whose outcome is a PairVerdict were compared, and every other piece counts as
    // refused. With 12 pieces and 10 verdicts, the sentence names the median of 10 piece pairs and
    // ends with "2 pairs were refused".
    const auto compared = std::count_if(score.pieces.begin(), score.pieces.end(),
        [](const PieceResult& piece) { return std::holds_alternative<PairVerdict>(piece.outcome); });
    const auto refused = static_cast<std::ptrdiff_t>(score.pieces.size()) - compared;
    std::string summary = "Compared in pieces of about ";
    summary.append(std::to_string(pieceWords)).append(" words: ");
    // A single compared pair has no range worth giving, so lowest and highest are left out.
    if (compared == 1) {
        summary.append("one piece pair, ").append(formatPercent(score.percent)).append("%");
    } else {
        summary.append("the median of ").append(std::to_string(compared)).append(" piece pairs is ");
        summary.append(formatPercent(score.percent)).append("% (lowest ").append(std::to_string(score.lowest));
        summary.append("%, highest ").append(std::to_string(score.highest)).append("%)");
    }
    if (refused > 0)
        summary.append("; ").append(std::to_string(refused)).append(refused == 1 ? " pair was" : " pairs were")
            .append(" refused");
    summary.append(compared == 1 ? ". The reasons are those of that pair." : ". The reasons are those of the median pair.");
    return summary;
}

} // namespace quendry
