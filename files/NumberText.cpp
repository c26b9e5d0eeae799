/*
 * Formats numbers with snprintf into fixed buffers, choosing decimals by whether the value is
 * whole.
 */
#include "files/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quendry {

std::string formatPercent(double percent)
{
    char buffer[32];
    if (percent == std::floor(percent))
        std::snprintf(buffer, sizeof buffer, "%.0f", percent);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", percent);
    return buffer;
}

std::string formatPoints(double points)
{
    char buffer[64];
    if (points == std::floor(points))
        std::snprintf(buffer, sizeof buffer, "%+.0f", points);
    else
        std::snprintf(buffer, sizeof buffer, "%+.2f", points);
    std::string text = buffer;
    // Only text with a decimal point loses trailing zeros, so -37.50 becomes -37.5 while +10 stays
    // as it is.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
    }
    return text;
}

std::string formatProbability(double probability)
{
    // The value is clamped to 0..1 first, so 1.2 prints as 100%.
    return formatPercent(std::round(std::clamp(probability, 0.0, 1.0) * 100.0)) + "%";
}

} // namespace quendry
