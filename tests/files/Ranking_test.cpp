/*
 * Tests two parts of ranking texts against a sample. One part is the order rankedBefore gives
 * texts when they are sorted. The other is the sentence piecesSummary writes for a comparison made
 * in pieces. Each score is built by hand from piece verdicts, so no text is analysed here.
 */
#include "files/Ranking.h"

#include "analysis/run/Verdict.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quendry {
namespace {

// Builds a score of one piece whose verdict holds both the shown percent and the unrounded score.
// That way rawScore can tell 99.2 from 100 even though both show as 100%.
TextScore whole(double score)
{
    TextScore result;
    result.percent = shownPercent(score);
    result.pieces.push_back({0, 0, PairVerdict{shownPercent(score), score, {}}});
    return result;
}

// The estimate decides first, the rules' unrounded score next, the name last: a library of samples
// that all score 100% is still ordered by how likely one writer is.
TEST(Ranking, ordersByEstimateThenRawScoreThenName)
{
    const TextScore full = whole(100.0);
    const TextScore nearlyFull = whole(99.2); // shown as 100% too
    const TextScore low = whole(20.0);
    TextScore refused;
    refused.refusal = Refusal{RefusalReason::SecondTextTooSmall};

    // Expected order: the 0.80 estimate comes before 0.20, and Holmes 1 (100) comes before Holmes
    // 2 (20). Next, "austen emma 0" comes before "Austen Emma 1", which a byte comparison of the
    // names would reverse. Texts with no estimate follow, ordered by raw score: 100 before 99.2.
    // The refused text comes next, and the unreadable one, which has no score, comes last.
    std::vector<RankedText> texts{
        {"Austen Emma 1", &full, 0.20},
        {"refused", &refused, std::nullopt},
        {"Holmes 2", &low, 0.80},
        {"no estimate, lower", &nearlyFull, std::nullopt},
        {"unreadable", nullptr, std::nullopt, true},
        {"austen emma 0", &full, 0.20},
        {"no estimate, higher", &full, std::nullopt},
        {"Holmes 1", &full, 0.80},
    };
    std::stable_sort(texts.begin(), texts.end(), rankedBefore);
    std::vector<std::string_view> names;
    for (const RankedText& text : texts)
        names.push_back(text.name);
    EXPECT_EQ(names,
        (std::vector<std::string_view>{"Holmes 1", "Holmes 2", "austen emma 0", "Austen Emma 1", "no estimate, higher",
            "no estimate, lower", "refused", "unreadable"}));
    // The unrounded score of the piece, not the 100 that shownPercent gives.
    EXPECT_EQ(rawScore(nearlyFull), 99.2);
}

// The sentence the window and the report give a comparison in pieces.
TEST(Ranking, piecesSummary)
{
    const PairOutcome refused = Refusal{RefusalReason::FirstTextNotEnglish};
    // The percent, lowest and highest are set by hand. The cases show that the counts of compared
    // and refused pairs come from the pieces themselves.
    const auto pieces = [](std::vector<PairOutcome> outcomes, double percent, int lowest, int highest) {
        TextScore score;
        for (PairOutcome& outcome : outcomes)
            score.pieces.push_back({0, 0, std::move(outcome)});
        score.percent = percent;
        score.lowest = lowest;
        score.highest = highest;
        return score;
    };
    const PairOutcome forty = PairVerdict{40, 40.0, {}};
    const PairOutcome eightyFive = PairVerdict{85, 85.0, {}};
    // With the whole score refused, the summary is empty even though a piece is present.
    TextScore allRefused = pieces({refused}, 0, 0, 0);
    allRefused.refusal = Refusal{RefusalReason::FirstTextNotEnglish};
    // In the refused case, five pieces hold two refusals, so the median is taken over the three
    // verdicts 40, 85 and 40, which gives 40.
    const struct {
        const char* name;
        TextScore score;
        const char* says;
    } cases[] = {
        {"several pairs", pieces({forty, eightyFive}, 62.5, 40, 85),
            "Compared in pieces of about 300 words: the median of 2 piece pairs is 62.5% (lowest 40%, highest 85%). "
            "The reasons are those of the median pair."},
        {"one pair", pieces({forty}, 40, 40, 40),
            "Compared in pieces of about 300 words: one piece pair, 40%. The reasons are those of that pair."},
        {"refused pairs counted apart", pieces({refused, forty, refused, eightyFive, forty}, 40, 40, 85),
            "Compared in pieces of about 300 words: the median of 3 piece pairs is 40% (lowest 40%, highest 85%); "
            "2 pairs were refused. The reasons are those of the median pair."},
        {"nothing compared", allRefused, ""},
    };
    // The 300 passed here is the number that the sentence gives as "about 300 words".
    for (const auto& c : cases)
        EXPECT_EQ(piecesSummary(c.score, 300), c.says) << c.name;
}

} // namespace
} // namespace quendry
