#pragma once

#include <string>

namespace quendry {

// Numbers as people read them, wherever the program prints one.

// A percentage: a whole number without decimals ("63"), otherwise one decimal ("62.5"). No
// percent sign.
std::string formatPercent(double percent);

// Points of the explanation, always signed, without trailing zeros: "-25", "-37.5", "+15".
std::string formatPoints(double points);

// A probability as a whole percentage with its sign: 0.736 as "74%".
std::string formatProbability(double probability);

} // namespace quendry
