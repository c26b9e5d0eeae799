/*
 * Computes the figures that judge same-writer probabilities against their labels, and draws them
 * as standalone SVG pictures. evaluateProbabilities maps each score to a value in [0, 1], with a
 * missing one read as 0.5, and passes all of them to areaUnderCurve. It then makes one pass that
 * sums the Brier squares, counts right answers for c@1 and fills ten reliability bands, from which
 * the expected calibration error follows. rocCurvesSvg and reliabilitySvg share one 500 by 540
 * frame whose 400-pixel plot square maps the unit square, and give each series a colour from a
 * cycle of four and a legend row. Both rerun evaluateProbabilities on each series to get its AUC
 * or its bands.
 */
#include "cli/Calibration.h"

#include "cli/Metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quendry::cli {
namespace {

// A missing probability counts as 0.5, the "no answer" value. A present one is clamped, so 1.3 is
// read as 1.0 and -0.2 as 0.0.
double valueOf(const LabelledProbability& score)
{
    return score.probability ? std::clamp(*score.probability, 0.0, 1.0) : 0.5;
}

// Ten bands of width 0.1. For example, 0.37 gives floor(3.7) = 3. A probability of 1.0 would give
// 10, so the min keeps it in the last band, 9.
int bandOf(double probability)
{
    return std::min(9, static_cast<int>(std::floor(probability * 10.0)));
}

// Formats one double with a printf pattern into a 64-byte buffer; snprintf truncates anything
// longer.
std::string number(const char* pattern, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// Series colours, picked by series index modulo 4, so the fifth series reuses the first colour.
const char* const colours[] = {"#1f5fbf", "#c0392b", "#27864a", "#8e44ad"};

// Canvas of 500 by 540: the plot square runs from (50, 50) to (450, 450), and the 90 pixels below
// it hold the x label and the legend rows.
std::string frame(const std::string& title, const char* xLabel, const char* yLabel)
{
    std::string svg
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"540\" viewBox=\"0 0 500 540\">\n";
    svg += "<title>" + title + "</title>\n";
    svg += "<rect width=\"500\" height=\"540\" fill=\"white\"/>\n";
    svg += "<text x=\"250\" y=\"30\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"18\">" + title
        + "</text>\n";
    svg += "<rect x=\"50\" y=\"50\" width=\"400\" height=\"400\" fill=\"none\" stroke=\"black\"/>\n";
    // Dashed diagonal from the bottom-left to the top-right corner: the line where y equals x,
    // which marks a chance-level ROC curve and perfect reliability.
    svg += "<line x1=\"50\" y1=\"450\" x2=\"450\" y2=\"50\" stroke=\"#999\" stroke-dasharray=\"4 4\"/>\n";
    svg += std::string("<text x=\"250\" y=\"480\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"14\">")
        + xLabel + "</text>\n";
    svg += std::string("<text x=\"15\" y=\"250\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"14\" "
                       "transform=\"rotate(-90 15 250)\">")
        + yLabel + "</text>\n";
    return svg;
}

// Maps a unit-square point to pixels, flipping y because SVG y grows downward: (0.25, 0.75)
// becomes "150.00,150.00", and (0, 0) becomes "50.00,450.00".
std::string point(double x, double y)
{
    return number("%.2f", 50.0 + x * 400.0) + "," + number("%.2f", 50.0 + (1.0 - y) * 400.0);
}

// Legend row n sits at y = 500 + 18n, below the plot, with a 30-pixel line in the series colour;
// the text baseline is 5 pixels lower so it centres on the line.
std::string legend(std::size_t index, const std::string& text)
{
    const std::string y = std::to_string(500 + 18 * static_cast<int>(index));
    return std::string("<line x1=\"60\" y1=\"") + y + "\" x2=\"90\" y2=\"" + y + "\" stroke=\"" + colours[index % 4]
        + "\" stroke-width=\"3\"/>\n<text x=\"100\" y=\"" + std::to_string(500 + 18 * static_cast<int>(index) + 5)
        + "\" font-family=\"sans-serif\" font-size=\"14\">" + text + "</text>\n";
}

// Gives "AUC 0.873"-style text, or "AUC undefined" when the area is empty.
std::string aucText(const std::optional<double>& auc)
{
    return auc ? std::string("AUC ").append(number("%.3f", *auc)) : std::string("AUC undefined");
}

} // namespace

// Runs in two passes over the scores. The first feeds every score, unanswered ones included at
// 0.5, to the AUC. The second sums Brier squares over all scores, but counts right answers and
// fills bands only for answered ones.
ProbabilityEvaluation evaluateProbabilities(const std::vector<LabelledProbability>& scores)
{
    ProbabilityEvaluation result;
    result.problems = static_cast<int>(scores.size());
    // The ten bands and their lower bounds are set before the empty check, so even an empty input
    // returns ten rows with low = 0, 10, ..., 90.
    result.reliability.resize(10);
    for (int band = 0; band < 10; ++band)
        result.reliability[static_cast<std::size_t>(band)].low = band * 10;
    // With no scores, every figure stays at zero and auc stays empty; returning here also keeps n
    // below from being zero.
    if (scores.empty())
        return result;
    const double n = static_cast<double>(scores.size());

    std::vector<std::pair<double, bool>> scored;
    scored.reserve(scores.size());
    for (const LabelledProbability& score : scores)
        scored.emplace_back(valueOf(score), score.sameAuthor);
    result.auc = areaUnderCurve(std::move(scored));

    int right = 0;
    double squares = 0.0;
    for (const LabelledProbability& score : scores) {
        const double value = valueOf(score);
        // Brier includes unanswered problems at 0.5: each such problem adds 0.25 whatever its
        // label.
        squares += (value - (score.sameAuthor ? 1.0 : 0.0)) * (value - (score.sameAuthor ? 1.0 : 0.0));
        // A score given as exactly 0.5 is treated the same as a missing one. It is left out of the
        // right-answer count and the bands, and counted as unanswered.
        if (!score.probability || value == 0.5) {
            ++result.unanswered;
            continue;
        }
        right += (value > 0.5) == score.sameAuthor ? 1 : 0;
        ReliabilityRow& row = result.reliability[static_cast<std::size_t>(bandOf(value))];
        ++row.problems;
        row.sameAuthor += score.sameAuthor ? 1 : 0;
        row.meanProbability += value;
    }
    result.brier = squares / n;
    // c@1 credits each unanswered problem with the accuracy of the answered ones over all n. For
    // example, n = 10, right = 6 and unanswered = 2 give (6 + 2 * 6 / 10) / 10 = 0.72.
    result.cAt1 = (right + result.unanswered * right / n) / n;
    const double answered = n - result.unanswered;
    // Each band adds its share of the answered problems times the gap between the band's
    // same-writer share and its mean probability. When nothing was answered, every band is empty
    // and skipped, so answered = 0 never divides.
    for (ReliabilityRow& row : result.reliability) {
        if (row.problems == 0)
            continue;
        row.meanProbability /= row.problems;
        const double share = static_cast<double>(row.sameAuthor) / row.problems;
        result.calibrationError += row.problems / answered * std::fabs(share - row.meanProbability);
    }
    return result;
}

// Each series gets its own polyline from rocCurve's points, joined by spaces. Its legend row
// computes the whole evaluation again only to show the AUC.
std::string rocCurvesSvg(const std::vector<ScoreSeries>& series)
{
    std::string svg = frame("ROC curves", "false positive rate", "true positive rate");
    for (std::size_t s = 0; s < series.size(); ++s) {
        std::vector<std::pair<double, bool>> scores;
        for (const LabelledProbability& score : series[s].scores)
            scores.emplace_back(valueOf(score), score.sameAuthor);
        std::string points;
        for (const auto& [x, y] : rocCurve(std::move(scores))) {
            if (!points.empty())
                points += ' ';
            points += point(x, y);
        }
        svg += std::string("<polyline fill=\"none\" stroke=\"") + colours[s % 4] + "\" stroke-width=\"2\" points=\""
            + points + "\"/>\n";
        // The AUC in the legend comes from the same clamped values and 0.5-for-missing rule as the
        // curve drawn above it.
        svg += legend(s, series[s].name + ", " + aucText(evaluateProbabilities(series[s].scores).auc));
    }
    return svg + "</svg>\n";
}

// Draws one dot per non-empty band at (mean probability, same-writer share) and joins the dots in
// band order. A series with no answered problem gets only its legend row.
std::string reliabilitySvg(const std::vector<ScoreSeries>& series)
{
    std::string svg = frame("Reliability", "mean score of the band", "share by one writer");
    for (std::size_t s = 0; s < series.size(); ++s) {
        const ProbabilityEvaluation evaluation = evaluateProbabilities(series[s].scores);
        std::string points;
        for (const ReliabilityRow& row : evaluation.reliability) {
            if (row.problems == 0)
                continue;
            // The point string is built once and used both for the polyline and, split at its
            // comma, as the circle's cx and cy.
            const std::string at = point(row.meanProbability, static_cast<double>(row.sameAuthor) / row.problems);
            points += (points.empty() ? "" : " ") + at;
            // The tooltip reads like "30-40%: 3 of 5 by one writer".
            const auto comma = at.find(',');
            svg += std::string("<circle cx=\"") + at.substr(0, comma) + "\" cy=\"" + at.substr(comma + 1)
                + "\" r=\"4\" fill=\"" + colours[s % 4] + "\"><title>" + std::to_string(row.low) + "-"
                + std::to_string(row.low + 10) + "%: " + std::to_string(row.sameAuthor) + " of "
                + std::to_string(row.problems) + " by one writer</title></circle>\n";
        }
        // Skipped when every band is empty, so no polyline with an empty points attribute is
        // written.
        if (!points.empty())
            svg += std::string("<polyline fill=\"none\" stroke=\"") + colours[s % 4] + "\" stroke-width=\"2\" points=\""
                + points + "\"/>\n";
        svg += legend(s, series[s].name + ", calibration error " + number("%.3f", evaluation.calibrationError));
    }
    return svg + "</svg>\n";
}

} // namespace quendry::cli
