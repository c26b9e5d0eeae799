/*
 * Builds the plain warnings shown beside a comparison percentage, judged only from the two texts'
 * word counts.
 */
#include "analysis/estimate/ComparisonWarnings.h"

#include <algorithm>
#include <cmath>

namespace quendry {

std::vector<std::string> comparisonWarnings(std::int32_t firstWords, std::int32_t secondWords)
{
    std::vector<std::string> warnings;
    const std::int32_t shorter = std::min(firstWords, secondWords);
    const std::int32_t longer = std::max(firstWords, secondWords);
    // The shorter count is tested, so both texts must reach the threshold.
    if (shorter >= percentSaturatesAtWords) {
        warnings.push_back("Both texts have 2,000 words or more. At this length the percentage is 99% or more for most "
                           "pairs of texts, by one writer or by two, so it tells little here.");
    }
    // The shorter > 0 guard keeps the ratio from dividing by zero; e.g. 600 and 1,500 words pass
    // (1,500 >= 1,200) and lround(2.5) reports 3 times.
    if (shorter > 0 && static_cast<double>(longer) >= lengthsDifferGreatlyAtRatio * shorter) {
        const long times = std::lround(static_cast<double>(longer) / shorter);
        warnings.push_back("One text has " + std::to_string(times)
            + " times the words of the other. When the lengths differ this much, the percentage is often near 0% "
              "whoever wrote the texts.");
    }
    return warnings;
}

} // namespace quendry
