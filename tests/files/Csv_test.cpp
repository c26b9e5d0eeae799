#include "files/Csv.h"

#include <gtest/gtest.h>

namespace quendry {
namespace {

TEST(Csv, quotesAFieldOnlyWhenItMust)
{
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

    EXPECT_EQ(rankingCsvHeader(false), "rank,name,percent,refusal\n");
    EXPECT_EQ(rankingCsvLine(1, "Emma, ch. 1", whole, false), "1,\"Emma, ch. 1\",62.5,\n");
    EXPECT_EQ(rankingCsvLine(2, "memo", refused, false), ",memo,,The second text is too small to be analyzed.\n");

    EXPECT_EQ(rankingCsvHeader(true), "rank,name,percent,lowest,highest,pairs,refusal\n");
    EXPECT_EQ(rankingCsvLine(3, "memo", pieces, true), "3,memo,40,10,90,4,\n");
    EXPECT_EQ(rankingCsvLine(3, "memo", refused, true), ",memo,,,,0,The second text is too small to be analyzed.\n");
}

} // namespace
} // namespace quendry
