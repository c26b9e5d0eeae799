#pragma once

#include "analysis/batch/TextScorer.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendry {

// CSV as every table the program writes it: fields separated by commas, lines ended by '\n', a
// field quoted (its quotes doubled) when it holds a comma, a quote, a carriage return or a line feed.
std::string csvField(std::string_view text);

// A ranking of texts against one questioned text, as the command-line tool's `rank --format csv`
// and the window's "Save as CSV..." both write it. The header line, with its '\n':
// "rank,name,percent,estimate,refusal", or with pieces
// "rank,name,percent,lowest,highest,pairs,estimate,refusal". The estimate is the same-writer
// estimate in per cent, empty for "cannot tell".
std::string rankingCsvHeader(bool inPieces);
// One candidate's line, with its '\n'. A refused candidate has no place and no percentage; so has
// one that could not be read, whose `unreadable` text takes the refusal's place.
std::string rankingCsvLine(int place, std::string_view name, const TextScore& score, bool inPieces,
    std::optional<double> estimate, std::string_view unreadable = {});

} // namespace quendry
