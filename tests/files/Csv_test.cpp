/*
 * Checks the CSV text written for rankings: csvField quotes a field only when it holds a comma, a
 * quote, a line feed or a carriage return, doubling each quote inside. rankingCsvHeader and
 * rankingCsvLine are checked to give the same columns for a score, a refused score and a read
 * failure. The short form leaves out the lowest, highest and pairs columns.
 */
#include "files/Csv.h"

#include <gtest/gtest.h>

namespace quendry {
namespace {

TEST(Csv, quotesAFieldOnlyWhenItMust)
{
    // An empty field stays empty, and a quote inside a quoted field is doubled.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"plain name", "plain name"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

// whole has one piece and a percent, refused has only a refusal reason, and pieces has a range
// over four pieces.
TEST(Csv, aRankingLineHasTheColumnsOfItsHeader)
{
    TextScore whole;
    whole.percent = 62.5;
    whole.pieces.resize(1);
    TextScore refused;
    refused.refusal = Refusal{RefusalReason::SecondTextTooSmall};
    TextScore pieces;
    pieces.percent = 40;
    pieces.lowest = 10;
    pieces.highest = 90;
    pieces.pieces.resize(4);

    EXPECT_EQ(rankingCsvHeader(false), "rank,name,percent,estimate,refusal\n");
    // The estimate is printed as a percentage with one decimal: 0.7364 becomes 73.6. The name
    // holds a comma, so it is quoted.
    EXPECT_EQ(rankingCsvLine(1, "Emma, ch. 1", whole, false, 0.7364), "1,\"Emma, ch. 1\",62.5,73.6,\n");
    // With no estimate, its column is left empty.
    EXPECT_EQ(rankingCsvLine(1, "memo", whole, false, std::nullopt), "1,memo,62.5,,\n");
    // A refused score leaves the rank and the numbers empty and puts the reason in words in the
    // last column.
    EXPECT_EQ(rankingCsvLine(2, "memo", refused, false, 0.5), ",memo,,,The second text is too small to be analyzed.\n");
    // A problem text passed in overrides the score: it fills the refusal column, and the numbers
    // are left empty even though the score has a percent.
    EXPECT_EQ(rankingCsvLine(2, "gone", whole, false, 0.5, "Cannot read the sample: no such file"),
        ",gone,,,Cannot read the sample: no such file\n");

    EXPECT_EQ(rankingCsvHeader(true), "rank,name,percent,lowest,highest,pairs,estimate,refusal\n");
    // In the long form the pairs column counts the pieces, 4 here, and the estimate 0.25 prints as
    // 25.
    EXPECT_EQ(rankingCsvLine(3, "memo", pieces, true, 0.25), "3,memo,40,10,90,4,25,\n");
    // A refused score has no pieces, so the pairs column reads 0 while the other numbers stay
    // empty.
    EXPECT_EQ(rankingCsvLine(3, "memo", refused, true, std::nullopt),
        ",memo,,,,0,,The second text is too small to be analyzed.\n");
}

} // namespace
} // namespace quendry
