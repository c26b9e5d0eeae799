#include "cli/Metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quendry::cli {
namespace {

// Worked by hand. Scores: same author A .80, B .40, E refused (.5); other author C .60, D .20,
// F .50. AUC: A beats C, D, F (3); B beats D (1); E beats D and ties F (1.5): 5.5 of 9 pairs.
// At 50: A right, B wrong, C wrong, D right, E and F unanswered: accuracy 2/6,
// c@1 (2 + 2 * 2/6) / 6. Above 60 and below 80 only B is wrong: 4/6, nearest 50 at 60.5.
const std::vector<ScoredProblem> handWorked = {
    {"A", true, 80.0},
    {"B", true, 40.0},
    {"C", false, 60.0},
    {"D", false, 20.0},
    {"E", true, std::nullopt},
    {"F", false, 50.0},
};

TEST(Metrics, agreeWithAHandWorkedExample)
{
    const Evaluation result = evaluate(handWorked);
    EXPECT_EQ(result.problems, 6);
    EXPECT_EQ(result.refusals, 1);
    EXPECT_DOUBLE_EQ(result.auc.value_or(-1.0), 5.5 / 9.0);
    EXPECT_DOUBLE_EQ(result.accuracy, 2.0 / 6.0);
    EXPECT_DOUBLE_EQ(result.cAt1, (2.0 + 2.0 * 2.0 / 6.0) / 6.0);
    EXPECT_EQ(result.bestThreshold, 60.5);
    EXPECT_DOUBLE_EQ(result.bestAccuracy, 4.0 / 6.0);
}

// Each problem as the curve takes it: its percentage over 100, a refusal as 0.5.
std::vector<std::pair<double, bool>> scoresOf(const std::vector<ScoredProblem>& problems)
{
    std::vector<std::pair<double, bool>> scores;
    for (const ScoredProblem& problem : problems)
        scores.emplace_back(problem.percent ? *problem.percent / 100.0 : 0.5, problem.sameAuthor);
    return scores;
}

TEST(Metrics, extremes)
{
    const std::vector<ScoredProblem> perfect = {{"a", true, 90.0}, {"b", false, 10.0}};
    const std::vector<ScoredProblem> reversed = {{"a", true, 10.0}, {"b", false, 90.0}};
    const std::vector<ScoredProblem> allRefused = {{"a", true, std::nullopt}, {"b", false, std::nullopt}};
    EXPECT_EQ(evaluate(perfect).auc, std::optional(1.0));
    EXPECT_EQ(evaluate(perfect).cAt1, 1.0);
    EXPECT_EQ(evaluate(reversed).auc, std::optional(0.0));
    EXPECT_EQ(evaluate(allRefused).auc, std::optional(0.5));
    EXPECT_EQ(evaluate(allRefused).cAt1, 0.0);
    EXPECT_EQ(evaluate({}).problems, 0);
}

// With problems of one label only there are no pairs to rank: the AUC is undefined, not 0.
TEST(Metrics, aucIsUndefinedWithoutBothLabels)
{
    const std::vector<ScoredProblem> sameOnly = {{"a", true, 90.0}, {"b", true, 10.0}};
    const std::vector<ScoredProblem> otherOnly = {{"a", false, 90.0}, {"b", false, std::nullopt}};
    for (const auto* problems : {&sameOnly, &otherOnly, static_cast<const std::vector<ScoredProblem>*>(nullptr)}) {
        const Evaluation result = evaluate(problems ? *problems : std::vector<ScoredProblem>{});
        EXPECT_FALSE(result.auc.has_value());
    }
}

// The AUC and the curve are found by sorting; they must equal what comparing every pair and
// counting every cut gives, ties (many equal percentages, refusals) included.
TEST(Metrics, sortedAucAndCurveEqualEveryPairCounted)
{
    std::mt19937 random(24);
    for (const int size : {2, 7, 50, 400}) {
        std::vector<ScoredProblem> problems;
        for (int i = 0; i < size; ++i) {
            const int percent = static_cast<int>(random() % 12) * 9;
            problems.push_back({"p", random() % 3 != 0, percent == 99 ? std::nullopt : std::optional<double>(percent)});
        }
        auto score = [](const ScoredProblem& p) { return p.percent ? *p.percent / 100.0 : 0.5; };
        double wins = 0.0;
        double pairs = 0.0;
        int positives = 0;
        for (const auto& same : problems) {
            positives += same.sameAuthor ? 1 : 0;
            for (const auto& other : problems)
                if (same.sameAuthor && !other.sameAuthor) {
                    pairs += 1.0;
                    wins += score(same) > score(other) ? 1.0 : score(same) == score(other) ? 0.5 : 0.0;
                }
        }
        const auto auc = evaluate(problems).auc;
        if (pairs == 0.0) {
            EXPECT_FALSE(auc) << size;
            continue;
        }
        EXPECT_EQ(auc, std::optional(wins / pairs)) << size;

        std::vector<double> cuts;
        for (const auto& p : problems)
            cuts.push_back(score(p));
        std::sort(cuts.begin(), cuts.end(), std::greater<>());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        const int negatives = size - positives;
        std::vector<std::pair<double, double>> expected{{0.0, 0.0}};
        for (const double cut : cuts) {
            int tp = 0;
            int fp = 0;
            for (const auto& p : problems)
                if (score(p) >= cut)
                    ++(p.sameAuthor ? tp : fp);
            expected.emplace_back(static_cast<double>(fp) / negatives, static_cast<double>(tp) / positives);
        }
        EXPECT_EQ(rocCurve(scoresOf(problems)), expected) << size;
    }
}

TEST(Metrics, rocCurve)
{
    const auto points = rocCurve(scoresOf(handWorked));
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), (std::pair{0.0, 0.0}));
    EXPECT_EQ(points.back(), (std::pair{1.0, 1.0}));
    // Scores .8, .6, .5, .4, .2: at .5 and above, A and E of the same author, C and F of the other.
    EXPECT_EQ(points[3], (std::pair{2.0 / 3.0, 2.0 / 3.0}));
}

} // namespace
} // namespace quendry::cli
