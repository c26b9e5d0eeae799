#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quendry {

// When the rules' percentage says little, because of the texts' lengths alone. Measured on the
// PAN 2013-2015 training problems: where the shorter text has 2,000 words or more, 89% of the
// pairs score 99% or more whoever wrote them (against 3 to 35% for 500 to 1,500 words); where one
// text has twice the words of the other or more, 72% of the pairs of twice to three times score
// 1% or less (against 43% for texts of about one length).
inline constexpr std::int32_t percentSaturatesAtWords = 2000;
inline constexpr double lengthsDifferGreatlyAtRatio = 2.0;

// The plain warnings for two texts of these word counts, each one sentence; none when the
// lengths say nothing against the percentage.
std::vector<std::string> comparisonWarnings(std::int32_t firstWords, std::int32_t secondWords);

} // namespace quendry
