#include "files/Ranking.h"

#include "analysis/run/Verdict.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quendry {
namespace {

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
    EXPECT_EQ(rawScore(nearlyFull), 99.2);
}

} // namespace
} // namespace quendry
