/*
 * Fills the derived parts of a TextProfile from the lists it already holds and from the raw text.
 * These are index orders sorted by text for the unknown words, caps words and symbol runs, penalty
 * and mark totals over the symbol runs, and facts about lone symbols, hyphen spacing, ampersands
 * and the character set.
 */
#include "analysis/run/TextProfile.h"

#include "analysis/run/Rules.h"

#include <algorithm>
#include <numeric>

namespace quendry {
namespace {

// Returns the entries' positions sorted by their text, leaving the list in place; texts
// {"b","a","c"} give {1,0,2}.
template <typename List> std::vector<std::uint32_t> orderOf(const List& list)
{
    std::vector<std::uint32_t> order(list.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
        [&list](std::uint32_t a, std::uint32_t b) { return textOf(list[a]) < textOf(list[b]); });
    return order;
}

bool isPlainCharacter(char c)
{
    return isLetter(c) || isDigit(c) || c == ' ' || c == '\r' || c == '\n' || c == '-' || c == '.' || c == ','
        || c == '?';
}

} // namespace

void indexProfile(TextProfile& profile, std::string_view text)
{
    const CountedTexts& symbolRuns = profile.characters.symbolRuns;
    profile.unknownWordOrder = orderOf(profile.unknownWords);
    profile.capsWordOrder = orderOf(profile.capsWords);
    profile.symbolRunOrder = orderOf(symbolRuns);
    // Reset first so that indexing the same profile again does not add onto an earlier total.
    profile.symbolRunPenaltyTotal = 0;
    for (const CountedText& run : symbolRuns)
        profile.symbolRunPenaltyTotal += unsharedRunPenalty(profile.characters.wordCount, run.count);
    profile.repeatedMarks = repeatedMarkTotals(symbolRuns);
    profile.loneSymbols = collectLoneSymbols(text);
    profile.hyphenSpacing = measureHyphenSpacing(text);
    profile.usesAmpersand = text.find('&') != std::string_view::npos;
    // An empty text counts as plain, as all_of holds over no characters.
    profile.plainCharset = std::all_of(text.begin(), text.end(), isPlainCharacter);
}

} // namespace quendry
