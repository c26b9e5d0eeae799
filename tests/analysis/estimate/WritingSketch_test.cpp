// The pieces of a text the same-writer estimate reads: its frequent-word tokens, its word count
// and the cosine of its character n-gram counts.

#include "analysis/estimate/WritingSketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quendry {
namespace {

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    forEachFrequencyWord(text, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

TEST(WritingSketch, FrequencyWordsAreLowerCaseLetterRunsWithInnerApostrophes)
{
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"The cat, THE Cat.", {"the", "cat", "the", "cat"}},
        {"Don't stop", {"don't", "stop"}},
        {"I don\x92t know", {"i", "don't", "know"}},
        {"'quoted' words'", {"quoted", "words"}},
        {"rock'n'roll", {"rock'n'roll"}},
        {"abc123def e-mail", {"abc", "def", "e", "mail"}},
        {"caf\xe9 ok", {"caf", "ok"}},
        {"", {}},
        {"12 -- ''", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOf(c.text), c.words) << c.text;
}

TEST(WritingSketch, CountsBlankSeparatedWordsAsPiecesAreCut)
{
    EXPECT_EQ(countBlankSeparatedWords(""), 0);
    EXPECT_EQ(countBlankSeparatedWords(" \r\n "), 0);
    EXPECT_EQ(countBlankSeparatedWords("one"), 1);
    EXPECT_EQ(countBlankSeparatedWords("  one,two\r\nthree\tfour -- "), 4);
}

TEST(WritingSketch, NgramCosineOfCountedLists)
{
    // Items: the hash in the upper 18 bits, the count in the lower 14.
    auto item = [](std::uint32_t hash, std::uint32_t count) { return (hash << 14) | count; };
    const std::vector<std::uint32_t> a = {item(1, 3), item(5, 4)}; // length 5
    const std::vector<std::uint32_t> b = {item(1, 4), item(7, 3)}; // length 5
    const std::vector<std::uint32_t> c = {item(2, 1), item(6, 1)};
    EXPECT_DOUBLE_EQ(ngramCosine(a, 5.0, a, 5.0), 1.0);
    EXPECT_DOUBLE_EQ(ngramCosine(a, 5.0, b, 5.0), 12.0 / 25.0);
    EXPECT_DOUBLE_EQ(ngramCosine(b, 5.0, a, 5.0), 12.0 / 25.0);
    EXPECT_DOUBLE_EQ(ngramCosine(a, 5.0, c, std::sqrt(2.0)), 0.0);
    EXPECT_DOUBLE_EQ(ngramCosine(a, 5.0, {}, 0.0), 0.0);
}

} // namespace
} // namespace quendry
