#include "cli/Metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quendry::cli {
namespace {

double scoreOf(const ScoredProblem& problem)
{
    return problem.percent ? *problem.percent / 100.0 : 0.5;
}

struct Answers {
    int right = 0;
    int unanswered = 0;
};

Answers answersAt(const std::vector<ScoredProblem>& problems, double threshold)
{
    Answers answers;
    for (const ScoredProblem& problem : problems) {
        if (!problem.percent || *problem.percent == threshold) {
            ++answers.unanswered;
            continue;
        }
        if ((*problem.percent > threshold) == problem.sameAuthor)
            ++answers.right;
    }
    return answers;
}

} // namespace

std::optional<double> areaUnderCurve(std::vector<std::pair<double, bool>> scores)
{
    // The share of (same, other) pairs in which the same-author problem scores higher, a tie
    // counting one half. Sorted by score, each same-author problem wins against every other-author
    // problem of a lower score and ties with those of its own; counted in halves, the sums stay
    // whole numbers, so the share is the one a comparison of every pair gives.
    std::sort(scores.begin(), scores.end());
    std::uint64_t halfWins = 0;
    std::uint64_t othersBelow = 0;
    std::uint64_t same = 0;
    for (std::size_t i = 0; i < scores.size();) {
        std::size_t end = i;
        std::uint64_t sameHere = 0;
        std::uint64_t othersHere = 0;
        for (; end < scores.size() && scores[end].first == scores[i].first; ++end)
            ++(scores[end].second ? sameHere : othersHere);
        halfWins += sameHere * (2 * othersBelow + othersHere);
        othersBelow += othersHere;
        same += sameHere;
        i = end;
    }
    const std::uint64_t pairs = same * othersBelow;
    if (pairs == 0)
        return std::nullopt;
    return static_cast<double>(halfWins) * 0.5 / static_cast<double>(pairs);
}

Evaluation evaluate(const std::vector<ScoredProblem>& problems)
{
    Evaluation result;
    result.problems = static_cast<int>(problems.size());
    for (const ScoredProblem& problem : problems)
        result.refusals += problem.percent ? 0 : 1;
    if (problems.empty())
        return result;
    const double n = static_cast<double>(problems.size());

    std::vector<std::pair<double, bool>> byScore;
    byScore.reserve(problems.size());
    for (const ScoredProblem& problem : problems)
        byScore.emplace_back(scoreOf(problem), problem.sameAuthor);
    result.auc = areaUnderCurve(std::move(byScore));

    const Answers atFifty = answersAt(problems, 50.0);
    result.accuracy = atFifty.right / n;
    result.cAt1 = (atFifty.right + atFifty.unanswered * atFifty.right / n) / n;

    result.bestAccuracy = -1.0;
    for (int step = 0; step <= 200; ++step) {
        const double threshold = step / 2.0;
        const double accuracy = answersAt(problems, threshold).right / n;
        const bool nearer = std::fabs(threshold - 50.0) < std::fabs(result.bestThreshold - 50.0);
        if (accuracy > result.bestAccuracy || (accuracy == result.bestAccuracy && nearer)) {
            result.bestAccuracy = accuracy;
            result.bestThreshold = threshold;
        }
    }
    return result;
}

std::vector<std::pair<double, double>> rocCurve(std::vector<std::pair<double, bool>> scores)
{
    int positives = 0;
    int negatives = 0;
    for (const auto& [score, sameAuthor] : scores)
        (sameAuthor ? positives : negatives) += 1;
    // Highest score first; each distinct score is a cut that takes every problem scoring at least it.
    std::sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<double, double>> points{{0.0, 0.0}};
    int truePositives = 0;
    int falsePositives = 0;
    for (std::size_t i = 0; i < scores.size();) {
        std::size_t end = i;
        for (; end < scores.size() && scores[end].first == scores[i].first; ++end)
            (scores[end].second ? truePositives : falsePositives) += 1;
        points.emplace_back(negatives ? static_cast<double>(falsePositives) / negatives : 0.0,
            positives ? static_cast<double>(truePositives) / positives : 0.0);
        i = end;
    }
    if (points.back() != std::pair{1.0, 1.0})
        points.emplace_back(1.0, 1.0);
    return points;
}

} // namespace quendry::cli
