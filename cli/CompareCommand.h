#pragma once

#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/run/Comparison.h"
#include "files/NumberText.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace quendry::cli {

// The explanation is the engine's: its lines, sorted and worded there.
using quendry::explain;
using quendry::ExplanationLine;

// The comparison as one JSON object; with the explanation when asked for, and with the same-writer
// estimate and the warnings about the texts' lengths when given.
std::string comparisonJson(
    const Comparison& comparison, bool withExplanation, const SameWriterEstimate* estimate = nullptr);
std::string refusalJson(const Refusal& refusal);

} // namespace quendry::cli
