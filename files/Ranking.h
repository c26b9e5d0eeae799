#pragma once

#include "analysis/batch/TextScorer.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendry {

// One text of a ranking against a questioned text, as `quendry-cli rank` and the window's
// ranking both order it.
struct RankedText {
    std::string_view name;
    const TextScore* score = nullptr;
    std::optional<double> estimate; // the same-writer estimate, 0 to 1; nothing for "cannot tell"
    bool unreadable = false;
};

// The rules' score before it is rounded for showing: whole texts, the pair's score (0 to 100);
// in pieces, the median percentage.
double rawScore(const TextScore& score);

// Highest same-writer estimate first, texts it cannot tell about after those it can; then the
// highest raw score; the name decides only between equal scores (sampleNameLess). Refused texts
// come after every ranked one, unreadable ones last.
bool rankedBefore(const RankedText& a, const RankedText& b);

// What a comparison in pieces of about pieceWords words found, in one sentence for the window and
// the report: "Compared in pieces of about 1000 words: the median of 12 piece pairs is 62.5%
// (lowest 40%, highest 80%). The reasons are those of the median pair." Empty for a refused score.
std::string piecesSummary(const TextScore& score, int pieceWords);

} // namespace quendry
