/*
 * Checks that each RefusalReason gives its exact user-facing sentence, covering both texts being
 * too small and both lacking enough English words, so any change of wording breaks these
 * comparisons.
 */
#include "analysis/run/Comparison.h"

#include <gtest/gtest.h>

namespace quendry {
namespace {

TEST(Comparison, refusalMessagesAreTheProgramsOwnWords)
{
    EXPECT_EQ(Refusal{RefusalReason::FirstTextTooSmall}.message(), "The first text is too small to be analyzed.");
    EXPECT_EQ(
        Refusal{RefusalReason::FirstTextNotEnglish}.message(), "Too few English words for analysis in the first text.");
    EXPECT_EQ(Refusal{RefusalReason::SecondTextTooSmall}.message(), "The second text is too small to be analyzed.");
    EXPECT_EQ(Refusal{RefusalReason::SecondTextNotEnglish}.message(),
        "Too few English words for analysis in the second text.");
}

} // namespace
} // namespace quendry
